target_sources(korvane_app PRIVATE
    ui/async_panel/async_loader.cpp ui/async_panel/async_loader.h
    ui/async_panel/async_panel_texts.h
    ui/async_panel/async_source.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/async_panel/AsyncPanel.qml
    ui/async_panel/internal/ErrorLine.qml)
