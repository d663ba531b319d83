find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)

target_sources(korvane_app PRIVATE
    ui/avatar/avatar_helpers.cpp ui/avatar/avatar_helpers.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/avatar/RoundedCut.qml
    ui/avatar/UserAvatar.qml)
qt_add_shaders(korvane_app "avatar_shaders"
    PREFIX "/korvane"
    FILES
        ui/avatar/shaders/tier_ring.frag)
