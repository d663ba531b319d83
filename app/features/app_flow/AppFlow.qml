import QtQuick
import Korvane.App

// Placeholder of the stage machine: shows the product name until the stages exist.
Item {
    id: flow

    required property ThemeController theme
    required property Session session
    required property Updater updater

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "sports_esports"
            font.family: "Material Icons Round"
            font.pixelSize: 64
            color: "#8B5CF6"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "لانچر کوروان"
            font.pixelSize: 40
            font.weight: 800
            color: "#FFFFFF"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "لانچر کوروان"
            font.pixelSize: 28
            font.weight: 200
            color: "#B8C0D8"
        }
    }
}
