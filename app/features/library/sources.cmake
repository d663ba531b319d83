target_sources(korvane_app PRIVATE
    features/library/library_controller.cpp features/library/library_controller.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/library/LibraryPage.qml)
