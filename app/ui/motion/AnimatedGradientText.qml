import QtQuick
import Qt5Compat.GraphicalEffects as GE
import Korvane.App

// A headline whose glyphs are filled with the palette's accents in a slowly sweeping gradient.
Item {
    id: headline

    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias lineHeightFactor: label.lineHeightFactor
    property alias letterSpacing: label.font.letterSpacing
    property alias horizontalAlignment: label.horizontalAlignment
    // The sweep position, 0 to 1 and back (eased).
    readonly property real sweep: clock.swing

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    DecorativeClock {
        id: clock

        item: headline
        running: headline.visible
        period: 12000
    }

    AppText {
        id: label

        anchors.fill: parent
        color: "white"
        visible: false
    }

    // One box width from accent through accent2 back to accent, mirrored beyond its ends: the
    // padded five-stop gradient from alignment t - 3 to t + 1 is the same, and covers the box.
    GE.LinearGradient {
        anchors.fill: parent
        source: label
        start: Qt.point((headline.sweep - 2) / 2 * width, 0)
        end: Qt.point((headline.sweep + 2) / 2 * width, 0)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: PaletteScope.palette.accent
            }
            GradientStop {
                position: 0.25
                color: PaletteScope.palette.accent2
            }
            GradientStop {
                position: 0.5
                color: PaletteScope.palette.accent
            }
            GradientStop {
                position: 0.75
                color: PaletteScope.palette.accent2
            }
            GradientStop {
                position: 1
                color: PaletteScope.palette.accent
            }
        }
    }
}
