import QtQuick
import Korvane.App

// Why the last scan failed, with the button that scans again.
GlassPanel {
    id: root

    property string message
    property string retryLabel

    signal retry

    radius: 20
    blur: 26
    solid: true
    borderColor: Qt.rgba(PaletteScope.palette.danger.r, PaletteScope.palette.danger.g, PaletteScope.palette.danger.b, 0.5)
    padding: 16

    Row {
        width: root.availableWidth
        spacing: 12

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "cloud_off_rounded"
            color: PaletteScope.palette.danger
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 20 - 140 - 2 * parent.spacing
            text: root.message
            textFormat: Text.PlainText
            size: 13.5
            weight: 600
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
        GhostButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 40
            label: root.retryLabel
            onTap: root.retry()
        }
    }
}
