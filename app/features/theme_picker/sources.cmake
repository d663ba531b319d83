target_sources(korvane_app PRIVATE
    features/theme_picker/mini_launcher.cpp features/theme_picker/mini_launcher.h
    features/theme_picker/theme_picker_texts.h)
qt_target_qml_sources(korvane_app QML_FILES
    features/theme_picker/ThemePickerScreen.qml
    features/theme_picker/internal/ThemeCard.qml)
