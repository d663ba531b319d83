target_sources(korvane_app PRIVATE
    ui/display/display_helpers.cpp ui/display/display_helpers.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/display/AnimatedBar.qml
    ui/display/CountUp.qml
    ui/display/Pill.qml
    ui/display/SectionCard.qml
    ui/display/Skeleton.qml
    ui/display/StatTile.qml
    ui/display/internal/DefaultSkeleton.qml)
