import QtQuick
import Korvane.App

// The root view: right to left over the background, the stage machine as its home.
Item {
    id: root

    required property LauncherAppState appState

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#060912"
    }

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        AppFlow {
            anchors.fill: parent
            theme: root.appState.theme
            session: root.appState.session
            updater: root.appState.updater
        }
    }
}
