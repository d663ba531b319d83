import QtQuick
import Korvane.App

// A text that acts as a link: accent, underlined in the second accent under the pointer.
AppText {
    id: root

    signal tap

    weight: 700
    color: hover.hovered ? PaletteScope.palette.accent2 : PaletteScope.palette.accent
    font.underline: hover.hovered

    Behavior on color {
        enabled: !PaletteScope.blending
        ColorAnimation {
            duration: 150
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
