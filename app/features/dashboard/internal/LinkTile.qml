import QtQuick
import Korvane.App

// One website shortcut: its icon and label, lit up and the icon grown under the mouse.
Rectangle {
    id: root

    property string icon
    property string label

    signal tap

    readonly property var p: PaletteScope.palette
    readonly property bool hovered: hover.hovered

    implicitHeight: row.height + 26
    radius: 16
    color: hovered ? Qt.rgba(p.accent.r, p.accent.g, p.accent.b, 0.14) : p.glass
    border.width: 1
    border.color: hovered ? Qt.rgba(p.accent.r, p.accent.g, p.accent.b, 0.5) : p.border

    Behavior on color {
        ColorAnimation {
            duration: 180
        }
    }
    Behavior on border.color {
        ColorAnimation {
            duration: 180
        }
    }

    Row {
        id: row

        x: 12
        y: 13
        width: root.width - 24
        spacing: 9

        AppIcon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 20
            color: root.hovered ? root.p.accent : root.p.textMuted
            scale: root.hovered ? 1.15 : 1

            Behavior on scale {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutBack
                }
            }
            Behavior on color {
                ColorAnimation {
                    duration: 180
                }
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - glyph.width - row.spacing
            text: root.label
            elide: Text.ElideRight
            maximumLineCount: 1
            size: 12.5
            weight: 700
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tap()
    }
}
