target_sources(korvane_app PRIVATE
    ui/confetti/confetti_canvas.cpp ui/confetti/confetti_canvas.h
    ui/confetti/confetti_model.cpp ui/confetti/confetti_model.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/confetti/ConfettiBurst.qml)
