import QtQuick
import Korvane.App

// The logo tile: a rounded square in the accent gradient over a soft shadow of the accent, the
// logo tinted in onAccent, and a glint that runs round the rim once every 7 seconds. The shadow
// is painted once into a small image; the face, the glint and the logo are one precompiled
// shader drawn straight into the window: a frame of the mark costs two small quads.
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

    // Decoded near the size it is drawn, not mipmapped: mipmaps are made on the render thread,
    // which software GL does with shaders it compiles afresh at every launch (tens of ms in the
    // first frame). A little under that size keeps the softness the mipmapped logo had. Drawn by
    // the tile's shader.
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

    // The face, from accent at the top right to accent2 at the bottom left; the glint's sweep
    // starts at three o'clock and turns clockwise; the logo is tinted in onAccent. One shader
    // draws the three: the boot's first frame compiles one program for the tile, not three.
    ShaderEffect {
        readonly property size itemSize: Qt.size(width, height)
        readonly property real radius: mark.radius
        readonly property color startColor: PaletteScope.palette.accent
        readonly property color endColor: PaletteScope.palette.accent2
        readonly property real glintInset: 0.012 * mark.size
        readonly property real glintRadius: mark.radius - 0.012 * mark.size
        readonly property real ringWidth: 0.035 * mark.size
        readonly property real startAngle: (0.25 + mark.turn) * 2 * Math.PI
        readonly property rect logoRect: Qt.rect(logo.x - x, logo.y - y, logo.width, logo.height)
        readonly property color firstColor: PaletteScope.palette.onAccent
        readonly property color secondColor: PaletteScope.palette.onAccent
        readonly property real sweep: 0
        readonly property Image source: logo

        x: mark.inset
        y: mark.inset
        width: mark.tileEdge
        height: mark.tileEdge
        fragmentShader: "qrc:/korvane/ui/brand/shaders/brand_fill.frag.qsb"

        // Under the face: the tile moved down and blurred in accent, with the deviation and
        // strength the mark has always shown.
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
}
