find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)

set_source_files_properties(ui/glass/GlassBackdrop.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(korvane_app QML_FILES
    ui/glass/BoxShadow.qml
    ui/glass/GlassBackdrop.qml
    ui/glass/GlassPanel.qml
    ui/glass/OuterShadow.qml
    ui/glass/RoundedBox.qml)

qt_add_shaders(korvane_app "glass_shaders"
    PREFIX "/korvane"
    FILES
        ui/glass/shaders/box_shadow.frag
        ui/glass/shaders/frosted_box.frag
        ui/glass/shaders/gaussian_pass.frag
        ui/glass/shaders/rounded_box.frag
        ui/glass/shaders/shadow_replay.frag)
