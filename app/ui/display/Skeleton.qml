import QtQuick
import Korvane.App

// A shimmering placeholder box: a bright band half the box wide sweeps from its left edge past
// its right edge every 1500 ms over the glass colour (or a shade of it that shows on what is
// behind). Takes the parent's width unless given one.
Rectangle {
    id: root

    property real sweep: shimmer.phase

    // The band, in fractions of the width from the left edge: glass, glassStrong at its
    // middle, glass; plain glass beyond it.
    readonly property real bandStart: 1.5 * sweep - 0.25
    readonly property real bandMiddle: 1.5 * sweep
    readonly property real bandEnd: 1.5 * sweep + 0.25
    // The opaque colours the box stands on; a glass card over the page unless told. At rest the
    // box is glass where that stands out from them, else a shade of it that does.
    property var behind: Contrast.card(PaletteScope.palette)
    readonly property color glass: Contrast.visible(PaletteScope.palette.glass, behind, PaletteScope.palette.text)
    readonly property color bright: PaletteScope.palette.glassStrong

    function mix(a, b, t) {
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
    }
    function clamped(x) {
        return Math.max(0, Math.min(1, x));
    }
    function colorAt(x) {
        if (x <= bandStart || x >= bandEnd) {
            return glass;
        }
        return x < bandMiddle ? mix(glass, bright, (x - bandStart) / 0.25) : mix(bright, glass, (x - bandMiddle) / 0.25);
    }

    width: parent ? parent.width : 0
    implicitHeight: 14
    radius: 10

    DecorativeClock {
        id: shimmer

        item: root
        running: root.visible
        period: 1500
    }

    // The band's stops cut to the box, each in the colour the band has there.
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: root.colorAt(0)
        }
        GradientStop {
            position: root.clamped(root.bandStart)
            color: root.colorAt(root.clamped(root.bandStart))
        }
        GradientStop {
            position: root.clamped(root.bandMiddle)
            color: root.colorAt(root.clamped(root.bandMiddle))
        }
        GradientStop {
            position: root.clamped(root.bandEnd)
            color: root.colorAt(root.clamped(root.bandEnd))
        }
        GradientStop {
            position: 1
            color: root.colorAt(1)
        }
    }
}
