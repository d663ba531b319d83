find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)

target_sources(korvane_app PRIVATE
    ui/brand/asset_folder.cpp ui/brand/asset_folder.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/brand/BrandLockup.qml
    ui/brand/LogoMark.qml)
qt_add_shaders(korvane_app "brand_shaders"
    PREFIX "/korvane"
    FILES
        ui/brand/shaders/brand_fill.frag)
