target_sources(korvane_app PRIVATE
    core/update/updater.h)
