import QtQuick
import Korvane.App

// The asynchronous panel's failure: an icon, the message and a retry button.
Item {
    id: root

    property string message
    property string retryLabel

    signal retry

    implicitHeight: Math.max(icon.height, text.implicitHeight, button.height) + 20

    Row {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        AppIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            name: "cloud_off_rounded"
            size: 22
            color: PaletteScope.palette.danger
        }
        AppText {
            id: text

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - icon.width - button.width - 2 * parent.spacing
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            size: 13
            weight: 600
            color: PaletteScope.palette.textMuted
        }
        GhostButton {
            id: button

            objectName: "retryButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 38
            label: root.retryLabel
            onTap: root.retry()
        }
    }
}
