target_sources(korvane_app PRIVATE
    core/theme/contrast.cpp core/theme/contrast.h
    core/theme/launcher_palette.cpp core/theme/launcher_palette.h
    core/theme/palette_scope.cpp core/theme/palette_scope.h
    core/theme/theme_controller.cpp core/theme/theme_controller.h)
