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
    // The colours go to the window, not to this item: the window's popups (the file dialog drawn
    // in it among them) sit beside the root and take the window's.
    readonly property var window: Window.window

    function handDown() {
        if (!window) {
            return;
        }
        const to = window.palette;
        const c = current;
        // Opaque shades for controls drawn without glass: the palette's glass over its surface.
        const raised = Qt.tint(c.surface, c.glass);
        const strong = Qt.tint(c.surface, c.glassStrong);
        to.window = c.background;
        to.windowText = c.text;
        to.base = c.surface;
        to.alternateBase = raised;
        to.text = c.text;
        to.button = strong;
        to.buttonText = c.text;
        to.brightText = c.onAccent;
        to.light = raised;
        to.midlight = strong;
        to.mid = Qt.tint(strong, c.border);
        to.dark = Qt.tint(c.surface, c.border);
        to.shadow = "#000000";
        to.placeholderText = c.textMuted;
        to.highlight = Qt.rgba(c.accent.r, c.accent.g, c.accent.b, 0.3);
        to.highlightedText = c.text;
        to.link = c.accent;
        to.toolTipBase = c.isDark ? "#1B2433" : c.text;
        to.toolTipText = c.isDark ? c.text : "#FFFFFF";
    }

    Component.onCompleted: handDown()
    onWindowChanged: handDown()
    onCurrentChanged: handDown()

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
