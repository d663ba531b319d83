target_sources(korvane_app PRIVATE
    ui/motion/decorative_clock.cpp ui/motion/decorative_clock.h
    ui/motion/decorative_ticker.cpp ui/motion/decorative_ticker.h
    ui/motion/layer_echo.cpp ui/motion/layer_echo.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/motion/AnimatedGradientText.qml
    ui/motion/BatchRootClip.qml
    ui/motion/CrossFadeSwitcher.qml
    ui/motion/Pulse.qml
    ui/motion/Reveal.qml
    ui/motion/Shake.qml
    ui/motion/curve_math.js
    ui/motion/scene_opacity.js
    ui/motion/internal/CrossFadeSlot.qml)
