target_sources(korvane_app PRIVATE
    core/session/session.h)
