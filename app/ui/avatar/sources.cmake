target_sources(korvane_app PRIVATE
    ui/avatar/avatar_helpers.cpp ui/avatar/avatar_helpers.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/avatar/UserAvatar.qml)
