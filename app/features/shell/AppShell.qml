import QtQuick
import Korvane.App

// The home stage: the sidebar at the start (right) beside the top bar over the page shown.
Item {
    id: shell

    required property ShellModel model

    Sidebar {
        id: sidebar

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        model: shell.model
    }

    Column {
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        TopBar {
            id: topBar

            objectName: "topBar"
            width: parent.width
            model: shell.model
            onBellTapped: notifications.show()
        }

        PageSwitcher {
            width: parent.width
            height: parent.height - topBar.height
            model: shell.model
        }
    }

    // The bell's panel, made by URL at its first tap: most sessions never open it, and it brings
    // in the controls.
    Loader {
        id: notifications

        function show() {
            if (status === Loader.Null) {
                setSource(Qt.resolvedUrl("../notifications/NotificationsPanel.qml"), {
                        "shell": shell.model
                    });
            }
            item.show();
        }
    }
}
