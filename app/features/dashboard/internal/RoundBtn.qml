import QtQuick
import Korvane.App

// A round icon button in its own colour: a light tint of it at rest, filled under the mouse.
Rectangle {
    id: root

    property string icon
    property color tint
    property string tooltip

    signal tap

    readonly property bool hovered: hover.hovered

    width: 34
    height: 34
    radius: 17
    color: hovered ? tint : Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }

    AppIcon {
        anchors.centerIn: parent
        name: root.icon
        size: 19
        color: root.hovered ? "white" : root.tint

        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }
    }
    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tap()
    }
    HoverTip {
        shown: root.hovered
        text: root.tooltip
    }
}
