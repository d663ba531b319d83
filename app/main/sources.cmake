target_sources(korvane_app PRIVATE
    main/fonts.cpp main/fonts.h
    main/launcher_app_state.cpp main/launcher_app_state.h
    main/persian_locale.cpp main/persian_locale.h
    main/root_view.cpp main/root_view.h
    main/texture_atlas.cpp main/texture_atlas.h
    main/window_setup.cpp main/window_setup.h)
qt_target_qml_sources(korvane_app QML_FILES
    main/LauncherApp.qml)
# The controls' style, from the file the controls look for in the resources: the module then
# needs no link to the controls' library, which loads with the first view that uses them.
qt_add_resources(korvane_app controls_style PREFIX / BASE main FILES main/qtquickcontrols2.conf)
