find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)

target_sources(korvane_app PRIVATE
    ui/backdrop/animation_gate.cpp ui/backdrop/animation_gate.h
    ui/backdrop/backdrop_dot_grid.cpp ui/backdrop/backdrop_dot_grid.h
    ui/backdrop/backdrop_model.cpp ui/backdrop/backdrop_model.h
    ui/backdrop/backdrop_particles.cpp ui/backdrop/backdrop_particles.h
    ui/backdrop/backdrop_vignette.cpp ui/backdrop/backdrop_vignette.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/backdrop/AnimatedBackdrop.qml)
qt_add_shaders(korvane_app "backdrop_shaders"
    PREFIX "/korvane"
    FILES
        ui/backdrop/shaders/backdrop_field.frag
        ui/backdrop/shaders/backdrop_particles.frag
        ui/backdrop/shaders/backdrop_particles.vert)
