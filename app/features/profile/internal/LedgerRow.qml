import QtQuick
import Korvane.App

// One line of the points or token ledger: a plus or minus box in the gain or loss colour, the
// title over its time, and the signed amount at the end. `row` is a view from the model:
// title, time, amount, gain.
Item {
    id: line

    required property var row
    readonly property color tint: row.gain ? PaletteScope.palette.success : PaletteScope.palette.danger

    implicitHeight: content.implicitHeight + 14

    Row {
        id: content

        y: 7
        width: line.width
        spacing: 12

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 11
            color: Qt.rgba(line.tint.r, line.tint.g, line.tint.b, 0.14)

            AppIcon {
                anchors.centerIn: parent
                name: line.row.gain ? "add_rounded" : "remove_rounded"
                size: 19
                color: line.tint
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 34 - amount.width - 2 * content.spacing

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: line.row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                size: 13.5
                weight: 700
                lineHeightFactor: 1.4
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: line.row.time
                size: 11.5
                weight: 500
                lineHeightFactor: 1.3
                color: PaletteScope.palette.textMuted
            }
        }
        AppText {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            text: line.row.amount
            size: 15
            weight: 900
            color: line.tint
        }
    }
}
