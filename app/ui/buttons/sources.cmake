target_sources(korvane_app PRIVATE
    ui/buttons/spinner_arc.cpp ui/buttons/spinner_arc.h
    ui/buttons/steam_mark.cpp ui/buttons/steam_mark.h)
qt_target_qml_sources(korvane_app QML_FILES
    ui/buttons/GhostButton.qml
    ui/buttons/PrimaryButton.qml
    ui/buttons/SteamButton.qml
    ui/buttons/internal/BusyDots.qml
    ui/buttons/internal/ButtonPressArea.qml)
