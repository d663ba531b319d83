find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)

target_sources(korvane_app PRIVATE
    features/theme_picker/mini_launcher.cpp features/theme_picker/mini_launcher.h
    features/theme_picker/theme_picker_texts.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/theme_picker/ThemePickerScreen.qml
    features/theme_picker/internal/ThemeCard.qml)
# A scene-graph material's vertex shader must be batchable.
qt_add_shaders(korvane_app "theme_picker_shaders"
    BATCHABLE
    PREFIX "/korvane"
    FILES
        features/theme_picker/shaders/mini_launcher.frag
        features/theme_picker/shaders/mini_launcher.vert)
