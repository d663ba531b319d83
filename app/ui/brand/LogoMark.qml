import QtQuick
import Korvane.App

// The logo tile: a rounded square in the accent gradient over a soft glow of the accent, the
// logo tinted in onAccent, and a glint that runs round the rim once every 7 seconds. The mark is
// one precompiled shader drawn straight into the window (see shaders/logo_mark.frag): nothing
// is rendered into a texture first, and only colours and the glint's angle change from frame
// to frame.
Item {
    id: mark

    property real size: 92
    property bool animated: true
    // The glint's turn, 0 to 1.
    readonly property real turn: glint.phase

    readonly property real inset: 0.08 * size
    readonly property real tileEdge: 0.84 * size
    readonly property real radius: 0.28 * size
    // The glow's deviation and strength are those the mark has always shown.
    readonly property real glowSigma: 0.198 * size
    readonly property real glowOffset: 0.05 * size
    readonly property real margin: Math.ceil(glowOffset + 3 * glowSigma + 2)

    implicitWidth: size
    implicitHeight: size

    DecorativeClock {
        id: glint

        item: mark
        running: mark.animated && mark.visible
        period: 7000
    }

    Image {
        id: picture

        anchors.centerIn: parent
        width: 0.5 * mark.size
        height: width
        sourceSize: Qt.size(256, 256)
        source: Assets.url("brand/logo_mark.png")
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: false
    }

    ShaderEffect {
        readonly property size itemSize: Qt.size(width, height)
        readonly property rect tile: Qt.rect(mark.margin + mark.inset, mark.margin + mark.inset, mark.tileEdge, mark.tileEdge)
        readonly property real radius: mark.radius
        readonly property real glowOffset: mark.glowOffset
        readonly property real glowSigma: mark.glowSigma
        readonly property real glowStrength: 0.765
        readonly property color glowColor: PaletteScope.palette.accent
        // From the top right corner to the bottom left one.
        readonly property color faceStart: PaletteScope.palette.accent
        readonly property color faceEnd: PaletteScope.palette.accent2
        readonly property real rimInset: 0.012 * mark.size
        readonly property real ringWidth: 0.035 * mark.size
        // The sweep starts at three o'clock and turns clockwise with the glint.
        readonly property real startAngle: (0.25 + mark.turn) * 2 * Math.PI
        readonly property rect logoBox: Qt.rect(mark.margin + picture.x, mark.margin + picture.y, picture.width, picture.height)
        readonly property Image logo: picture
        readonly property color tint: PaletteScope.palette.onAccent

        x: -mark.margin
        y: -mark.margin
        width: mark.size + 2 * mark.margin
        height: mark.size + 2 * mark.margin
        fragmentShader: "qrc:/korvane/ui/brand/shaders/logo_mark.frag.qsb"
    }
}
