import QtQuick
import Korvane.App

// Stands for a stage view or an overlay that a later piece of work builds.
Item {
    id: placeholder

    property string title
    property string actionText
    signal action

    Column {
        anchors.centerIn: parent
        spacing: 16

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 22
            weight: 800
            text: placeholder.title
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: placeholder.actionText.length > 0
            width: 200
            height: 48
            radius: 16
            gradient: AccentGradient {}

            AppText {
                anchors.centerIn: parent
                size: 15
                weight: 700
                color: PaletteScope.palette.onAccent
                text: placeholder.actionText
            }
            TapHandler {
                onTapped: placeholder.action()
            }
        }
    }
}
