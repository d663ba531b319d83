import QtQuick
import Korvane.App

// The application theme built from the current palette: colours handed down to every control,
// a fill of the palette's background, and right-to-left content.
Item {
    id: themed

    default property alias content: mirrored.data
    // Whether the palette's background fills the root. A root whose content covers it all leaves
    // it out: covered, it would still be drawn and depth-tested every frame.
    property bool filled: true

    readonly property var current: PaletteScope.palette

    palette.window: current.background
    palette.windowText: current.text
    palette.base: current.surface
    palette.alternateBase: current.surface
    palette.text: current.text
    palette.button: current.surface
    palette.buttonText: current.text
    palette.brightText: current.onAccent
    palette.placeholderText: current.textMuted
    palette.highlight: Qt.rgba(current.accent.r, current.accent.g, current.accent.b, 0.3)
    palette.highlightedText: current.text
    palette.link: current.accent
    palette.toolTipBase: current.isDark ? "#1B2433" : current.text
    palette.toolTipText: current.isDark ? current.text : "#FFFFFF"

    Rectangle {
        anchors.fill: parent
        visible: themed.filled
        color: themed.current.background
    }

    // Mirroring is set on an inner item: on the root it would mirror the root's own anchors.
    Item {
        id: mirrored

        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
}
