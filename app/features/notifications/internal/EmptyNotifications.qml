import QtQuick
import Korvane.App

// No notifications: a muted bell with a line under it.
Item {
    id: empty

    property string text

    implicitHeight: visible ? column.implicitHeight + 56 : 0

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 10

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "notifications_off_rounded"
            size: 40
            color: Qt.alpha(PaletteScope.palette.textMuted, 0.6)
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 14
            weight: 600
            color: PaletteScope.palette.textMuted
            text: empty.text
        }
    }
}
