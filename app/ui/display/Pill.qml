import QtQuick
import Korvane.App

// A small rounded label chip with an optional icon: outlined on a light tint of its colour, or
// filled with it when `solid`.
Item {
    id: root

    property string label
    property color color: PaletteScope.palette.accent
    property string icon
    property bool solid: false
    // The opaque colours the pill may stand on. Given, an outlined pill's text and icon take the
    // least shade of `color` that reads on its tint over each of them.
    property var behind: []

    readonly property color tint: Qt.rgba(color.r, color.g, color.b, 0.14)
    readonly property color inkColor: solid ? PaletteScope.palette.onAccent : behind.length > 0 ? Contrast.readable(color, Contrast.paint([tint], behind), 12, PaletteScope.palette.text) : color

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: root.solid ? root.color : root.tint
        border.width: 1
        border.color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.solid ? 0 : 0.35)
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            size: 14
            color: root.inkColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            size: 12
            weight: 700
            lineHeightFactor: 1.3
            color: root.inkColor
        }
    }
}
