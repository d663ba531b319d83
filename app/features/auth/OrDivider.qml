import QtQuick
import Korvane.App

// A hairline on either side of a short word.
Item {
    id: root

    property string label

    implicitHeight: word.implicitHeight

    Rectangle {
        anchors.left: parent.left
        anchors.right: word.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: PaletteScope.palette.border
    }
    AppText {
        id: word

        anchors.centerIn: parent
        text: root.label
        size: 12.5
        weight: 600
        color: PaletteScope.palette.textMuted
    }
    Rectangle {
        anchors.left: word.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: PaletteScope.palette.border
    }
}
