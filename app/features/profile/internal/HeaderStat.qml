import QtQuick
import Korvane.App

// One counter of the header: the number counting up over its label. Keeps 14 px free at its
// end, part of the gap to the next counter.
Item {
    id: stat

    property real value: 0
    property string label

    implicitWidth: column.implicitWidth + 14
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.left: parent.left

        CountUp {
            anchors.left: parent.left
            value: stat.value
            size: 20
            weight: 900
            lineHeightFactor: 1.2
        }
        AppText {
            anchors.left: parent.left
            text: stat.label
            size: 11.5
            weight: 600
            lineHeightFactor: 1.2
            color: PaletteScope.palette.textMuted
        }
    }
}
