target_sources(korvane_app PRIVATE
    ui/title_bar/theme_choices.cpp ui/title_bar/theme_choices.h
    ui/title_bar/title_bar_texts.h
    ui/title_bar/window_actions.cpp ui/title_bar/window_actions.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/title_bar/AppTitleBar.qml
    ui/title_bar/internal/CaptionButton.qml
    ui/title_bar/internal/ThemeMenu.qml
    ui/title_bar/internal/ThemeMenuPopup.qml
    ui/title_bar/internal/ThemeSwatch.qml)
