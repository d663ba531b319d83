qt_target_qml_sources(korvane_app QML_FILES
    features/dashboard/DashboardPage.qml)
