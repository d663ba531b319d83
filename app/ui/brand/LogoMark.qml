import QtQuick
import Korvane.App

// The logo tile: a rounded square in the accent gradient over a soft shadow of the accent, the
// logo tinted in onAccent, and a glint that runs round the rim once every 7 seconds. The shadow
// is painted once into a small image, the face is a rounded box, and the glint and the logo are
// one precompiled shader drawn straight into the window: a frame of the mark costs three small
// quads.
Item {
    id: mark

    property real size: 92
    property bool animated: true
    // The glint's turn, 0 to 1.
    readonly property real turn: glint.phase

    readonly property real inset: 0.08 * size
    readonly property real tileEdge: 0.84 * size
    readonly property real radius: 0.28 * size
    readonly property real sigma: 0.198 * size

    implicitWidth: size
    implicitHeight: size

    DecorativeClock {
        id: glint

        item: mark
        running: mark.animated && mark.visible
        period: 7000
    }

    // The face, from accent at the top right to accent2 at the bottom left, over the tile moved
    // down and blurred in accent: the glow's deviation and strength are those the mark has
    // always shown.
    RoundedBox {
        x: mark.inset
        y: mark.inset
        width: mark.tileEdge
        height: mark.tileEdge
        radius: mark.radius
        gradientStart: Qt.point(width, 0)
        gradientEnd: Qt.point(0, height)
        startColor: PaletteScope.palette.accent
        endColor: PaletteScope.palette.accent2

        CachedShadows {
            anchors.fill: parent
            z: -1
            radius: mark.radius
            opacity: 0.765
            // A box shadow's blur radius b has the deviation 0.57735 b + 0.5.
            shadows: [{
                    "color": PaletteScope.palette.accent,
                    "offsetY": 0.05 * mark.size,
                    "blur": Math.max(0, (mark.sigma - 0.5) / 0.57735)
                }]
        }
    }

    // Decoded near the size it is drawn, not mipmapped: mipmaps are made on the render thread,
    // which software GL does with shaders it compiles afresh at every launch (tens of ms in the
    // first frame). A little under that size keeps the softness the mipmapped logo had. Drawn by
    // the glint's shader, which saves the first frame a shader of its own.
    Image {
        id: logo

        readonly property int pixels: Math.ceil(0.85 * width * Screen.devicePixelRatio)

        anchors.centerIn: parent
        width: 0.5 * mark.size
        height: width
        sourceSize: Qt.size(pixels, pixels)
        source: Assets.url("brand/logo_mark.png")
        fillMode: Image.PreserveAspectFit
        smooth: true
        visible: false
    }

    // The glint's sweep starts at three o'clock and turns clockwise; the logo is tinted in
    // onAccent.
    ShaderEffect {
        id: glintAndLogo

        readonly property size itemSize: Qt.size(width, height)
        readonly property real radius: mark.radius - 0.012 * mark.size
        readonly property real ringWidth: 0.035 * mark.size
        readonly property real startAngle: (0.25 + mark.turn) * 2 * Math.PI
        readonly property rect logoRect: Qt.rect(logo.x - x, logo.y - y, logo.width, logo.height)
        readonly property color color: PaletteScope.palette.onAccent
        readonly property Image source: logo

        x: mark.inset + 0.012 * mark.size
        y: mark.inset + 0.012 * mark.size
        width: mark.tileEdge - 0.024 * mark.size
        height: mark.tileEdge - 0.024 * mark.size
        fragmentShader: "qrc:/korvane/ui/brand/shaders/glint_and_logo.frag.qsb"
    }
}
