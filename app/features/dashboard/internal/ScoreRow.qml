import QtQuick
import Korvane.App

// One line of the points ledger: up or down, its title, how long ago, and the signed amount.
Item {
    id: root

    property var entry

    readonly property var p: PaletteScope.palette
    readonly property color tint: entry.positive ? p.success : p.danger

    implicitHeight: row.height + 14

    Row {
        id: row

        y: 7
        width: root.width
        spacing: 12

        Rectangle {
            id: iconBox

            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 12
            color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.14)

            AppIcon {
                anchors.centerIn: parent
                name: root.entry.positive ? "trending_up_rounded" : "trending_down_rounded"
                size: 19
                color: root.tint
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - iconBox.width - amount.width - 2 * row.spacing

            AppText {
                width: parent.width
                text: root.entry.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                size: 13.5
                weight: 700
                lineHeightFactor: 1.4
            }
            AppText {
                width: parent.width
                text: root.entry.timeText
                size: 11.5
                weight: 500
                lineHeightFactor: 1.3
                color: root.p.textMuted
            }
        }
        AppText {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            text: root.entry.amountText
            size: 15
            weight: 900
            color: root.tint
        }
    }
}
