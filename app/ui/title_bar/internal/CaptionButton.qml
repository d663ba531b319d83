import QtQuick
import Korvane.App

// One caption button: a 48 x 44 box with a centred icon that fills on hover (red for close).
Item {
    id: button

    property string icon
    property string tooltip
    property bool isClose: false
    property real iconSize: 19
    readonly property bool hovered: hover.hovered

    signal tap

    width: 48
    height: 44

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: !button.hovered ? "transparent" : button.isClose ? "#E5484D" : PaletteScope.palette.glassStrong

        Behavior on color {
            ColorAnimation {
                duration: 140
            }
        }
    }
    AppIcon {
        objectName: "icon"
        anchors.centerIn: parent
        name: button.icon
        size: button.iconSize
        color: button.isClose && button.hovered ? "white" : PaletteScope.palette.textMuted
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: button.tap()
    }

    HoverTip {
        shown: hover.hovered
        text: button.tooltip
    }
}
