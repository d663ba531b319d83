qt_target_qml_sources(korvane_app QML_FILES ui/icon/AppIcon.qml)
