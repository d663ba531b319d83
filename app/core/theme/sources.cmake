target_sources(korvane_app PRIVATE
    core/theme/theme_controller.h)
