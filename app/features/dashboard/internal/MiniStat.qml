import QtQuick
import Korvane.App

// A small counter box: the number counting up over its label.
Rectangle {
    id: root

    property string label
    property real value

    implicitHeight: column.height + 20
    radius: 14
    color: PaletteScope.palette.glass
    border.width: 1
    border.color: PaletteScope.palette.border

    Column {
        id: column

        anchors.centerIn: parent
        width: root.width - 24

        CountUp {
            anchors.horizontalCenter: parent.horizontalCenter
            value: root.value
            size: 19
            weight: 900
            lineHeightFactor: 1.2
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            size: 11
            weight: 600
            lineHeightFactor: 1.3
            color: PaletteScope.palette.textMuted
        }
    }
}
