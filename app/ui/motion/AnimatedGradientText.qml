import QtQuick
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

    // The text is drawn into a texture (only its alpha counts) and its glyphs are filled with
    // accent, accent2, accent again across one box width, moved by the sweep. The texture is
    // sampled smoothly: the text's width is fractional.
    AppText {
        id: label

        anchors.fill: parent
        color: "white"
        layer.enabled: true
        layer.smooth: true
        layer.effect: ShaderEffect {
            // The layer's texture of the text.
            property Item source
            readonly property real sweep: headline.sweep
            readonly property color first: PaletteScope.palette.accent
            readonly property color second: PaletteScope.palette.accent2

            fragmentShader: "qrc:/korvane/ui/motion/shaders/sweep_fill.frag.qsb"
        }
    }
}
