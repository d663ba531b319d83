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
    // sampled smoothly: the text's width is fractional. The logo tile's shader draws the fill,
    // with a clear face and no ring: the two share one GL program.
    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.smooth: true
        layer.effect: ShaderEffect {
            // The layer's texture of the text.
            property Item source
            readonly property real sweep: headline.sweep
            readonly property color firstColor: PaletteScope.palette.accent
            readonly property color secondColor: PaletteScope.palette.accent2
            readonly property rect logoRect: Qt.rect(0, 0, width, height)
            readonly property size itemSize: Qt.size(width, height)
            readonly property color startColor: "transparent"
            readonly property color endColor: "transparent"
            readonly property real radius: 0
            readonly property real glintInset: 0
            readonly property real glintRadius: 0
            readonly property real ringWidth: 0
            readonly property real startAngle: 0

            fragmentShader: "qrc:/korvane/ui/brand/shaders/brand_fill.frag.qsb"
        }

        // The window draws its text under clips, and Qt links one GL program for clipped text
        // and one for unclipped: under a clip that cuts nothing, the texture's text shares the
        // window's.
        BatchRootClip {
            anchors.fill: parent

            AppText {
                id: label

                anchors.fill: parent
                color: "white"
            }
        }
    }
}
