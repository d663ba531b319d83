target_sources(korvane_app PRIVATE
    ui/brand/asset_folder.cpp ui/brand/asset_folder.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/brand/BrandLockup.qml
    ui/brand/LogoMark.qml)
