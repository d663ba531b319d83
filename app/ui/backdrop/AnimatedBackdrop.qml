import QtQuick
import Korvane.App

// The living background of the window: a diagonal gradient, three drifting glows, a dot grid
// fading to the edges, rising particles and a vignette, leaning with the pointer. Per frame only
// the glows' centres, the grid's offset and one particle node change; the grid is redrawn only
// with the size or its colour. The vignette is shaded into the field, and the dots and particles
// take the colour they show through it: the same picture as a vignette laid over them, without a
// pass and a shader of its own.
Item {
    id: backdrop

    readonly property BackdropModel model: motion
    readonly property var current: PaletteScope.palette
    readonly property bool light: !current.isDark
    readonly property real shortSide: Math.min(width, height)
    readonly property real glowAlpha: light ? 0.55 : 0.34
    readonly property color vignette: light ? withAlpha(current.surface, 0.28) : Qt.rgba(0, 0, 0, 0.45)
    // What frosted glass shows: the field with its vignette, the quarter-resolution texture the
    // window's field is drawn from, so a panel needs no capture nor blur pass of its own. Dots
    // and particles are left out: a 26 px blur leaves less than half a colour level of them.
    readonly property ShaderEffectSource glassSource: upscaled.source

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    BackdropModel {
        id: motion

        area: backdrop
    }

    // Background and glows in one pass; the glows' centres move on every accepted frame.
    ShaderEffect {
        id: field

        readonly property size itemSize: Qt.size(width, height)
        readonly property color background: backdrop.current.background
        readonly property color middle: Qt.tint(backdrop.current.background, backdrop.withAlpha(backdrop.current.surface, 0.9))
        readonly property color glow1Color: backdrop.current.glow1
        readonly property color glow2Color: backdrop.current.glow2
        readonly property color glow3Color: backdrop.current.accent
        readonly property point glow1Centre: motion.glow1Centre
        readonly property point glow2Centre: motion.glow2Centre
        readonly property point glow3Centre: motion.glow3Centre
        readonly property real glow1Radius: 1.55 * 0.52 * backdrop.shortSide
        readonly property real glow2Radius: 1.55 * 0.58 * backdrop.shortSide
        readonly property real glow3Radius: 1.55 * 0.30 * backdrop.shortSide
        readonly property real glow1Alpha: backdrop.glowAlpha
        readonly property real glow2Alpha: 0.9 * backdrop.glowAlpha
        readonly property real glow3Alpha: 0.38 * backdrop.glowAlpha
        // Opaque: the shader takes the alpha apart.
        readonly property color vignetteColor: backdrop.withAlpha(backdrop.vignette, 1)
        readonly property real vignetteAlpha: backdrop.vignette.a

        anchors.fill: parent
        fragmentShader: "qrc:/korvane/ui/backdrop/shaders/backdrop_field.frag.qsb"
    }

    // The field changes so slowly across the window that a quarter of its resolution, smoothly
    // scaled up, draws the same colours for a sixteenth of the shading; opaque, so nothing below
    // it is read back.
    ShaderEffect {
        id: upscaled

        anchors.fill: parent
        blending: false
        readonly property ShaderEffectSource source: ShaderEffectSource {
            LayerEcho.muted: true
            sourceItem: field
            hideSource: true
            smooth: true
            textureSize: Qt.size(Math.ceil(field.width / 4), Math.ceil(field.height / 4))
        }
    }

    BackdropDotGrid {
        objectName: "dotGrid"
        x: -10 * motion.parallax.x
        y: -8 * motion.parallax.y
        width: backdrop.width
        height: backdrop.height
        dotColor: backdrop.light ? backdrop.current.text : "white"
        light: backdrop.light
        vignette: backdrop.vignette
    }

    BackdropParticles {
        anchors.fill: parent
        model: motion
        accent: backdrop.current.accent
        accent2: backdrop.current.accent2
        light: backdrop.light
        vignette: backdrop.vignette
    }
}
