find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)

target_sources(korvane_app PRIVATE
    ui/glass/box_shadow_image.cpp ui/glass/box_shadow_image.h
    ui/glass/cached_shadows.cpp ui/glass/cached_shadows.h)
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
        ui/glass/shaders/rounded_box.frag)
# A scene-graph material's vertex shader must be batchable.
qt_add_shaders(korvane_app "glass_material_shaders"
    BATCHABLE
    PREFIX "/korvane"
    FILES
        ui/glass/shaders/cached_shadow.frag
        ui/glass/shaders/cached_shadow.vert)
