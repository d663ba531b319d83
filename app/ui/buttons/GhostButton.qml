import QtQuick
import Korvane.App

// The quiet secondary action: a glass box with a hairline border that lights up under the
// mouse. Without an action (`hasAction` false) it looks the same but keeps the plain cursor
// and does nothing.
Item {
    id: root

    property string label
    property bool hasAction: true
    property string icon

    readonly property bool hovered: pointer.containsMouse

    signal tap

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 44

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 16
        color: root.hovered ? PaletteScope.palette.glassStrong : PaletteScope.palette.glass
        border.width: 1
        border.color: root.hovered ? Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.6) : PaletteScope.palette.border

        Behavior on color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 180
            }
        }
        Behavior on border.color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 180
            }
        }

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 9

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                name: root.icon
                size: 19
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                size: 14
                weight: 700
            }
        }
    }

    ButtonPressArea {
        id: pointer

        objectName: "pressArea"
        anchors.fill: box
        live: root.hasAction
        onTap: root.tap()
    }
}
