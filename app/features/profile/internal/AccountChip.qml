import QtQuick
import Korvane.App

// A linked account as a small tinted chip: its platform's icon and label over the handle.
// `account` is a view from the model: label, icon, color, known, handle.
Rectangle {
    id: chip

    required property var account
    readonly property color tint: account.known ? account.color : PaletteScope.palette.accent

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 18
    radius: 16
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.4)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 9

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.account.icon
            size: 20
            color: chip.tint
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            AppText {
                anchors.left: parent.left
                text: chip.account.label
                textFormat: Text.PlainText
                size: 11
                weight: 700
                lineHeightFactor: 1.2
                color: PaletteScope.palette.textMuted
            }
            AppText {
                anchors.left: parent.left
                text: chip.account.handle
                textFormat: Text.PlainText
                LayoutMirroring.enabled: false
                size: 13
                weight: 800
                lineHeightFactor: 1.3
            }
        }
    }
}
