target_sources(korvane_app PRIVATE
    ui/palette/contrast_helpers.cpp ui/palette/contrast_helpers.h
    ui/palette/item_presence.cpp ui/palette/item_presence.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/palette/AccentGradient.qml
    ui/palette/AppToolTip.qml
    ui/palette/AttachedThinScrollBar.qml
    ui/palette/HoverTip.qml
    ui/palette/OverflowScrollBar.qml
    ui/palette/ThinScrollBar.qml
    ui/palette/ThemedRoot.qml)
