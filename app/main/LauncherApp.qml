import QtQuick
import Korvane.App

// The root view: the palette scope with its hand-over around everything, the application
// theme built from the current palette, the stage machine as its home.
ThemedRoot {
    id: root

    required property LauncherAppState appState

    anchors.fill: parent
    // The backdrop covers the window.
    filled: false

    Binding {
        target: PaletteScope
        property: "controller"
        value: root.appState.theme
    }

    AppFlow {
        anchors.fill: parent
        theme: root.appState.theme
        session: root.appState.session
        updater: root.appState.updater
        services: root.appState.services
    }

    // Notices of Toast.show, above everything else.
    ToastLayer {
        anchors.fill: parent
    }
}
