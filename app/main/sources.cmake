target_sources(korvane_app PRIVATE
    main/fonts.cpp main/fonts.h
    main/launcher_app_state.cpp main/launcher_app_state.h
    main/root_view.cpp main/root_view.h
    main/texture_atlas.cpp main/texture_atlas.h
    main/window_setup.cpp main/window_setup.h)
qt_target_qml_sources(korvane_app QML_FILES
    main/LauncherApp.qml)
