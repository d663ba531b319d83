qt_target_qml_sources(korvane_app QML_FILES
    ui/motion/AnimatedGradientText.qml
    ui/motion/Pulse.qml
    ui/motion/Reveal.qml
    ui/motion/Shake.qml)
