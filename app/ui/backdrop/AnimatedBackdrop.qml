import QtQuick
import QtQuick.Shapes as S
import Korvane.App

// The living background of the window: a diagonal gradient, three drifting glows, a dot grid
// fading to the edges, rising particles and a vignette, leaning with the pointer. Per frame only
// the glows' centres, the grid's offset and one particle node change; the grid is redrawn only
// with the size or its colour.
Item {
    id: backdrop

    readonly property BackdropModel model: motion
    readonly property var current: PaletteScope.palette
    readonly property bool light: !current.isDark
    readonly property real shortSide: Math.min(width, height)
    readonly property real glowAlpha: light ? 0.55 : 0.34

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

        anchors.fill: parent
        fragmentShader: "qrc:/korvane/ui/backdrop/shaders/backdrop_field.frag.qsb"
    }

    // The field changes so slowly across the window that a quarter of its resolution, smoothly
    // scaled up, draws the same colours for a sixteenth of the shading; opaque, so nothing below
    // it is read back.
    ShaderEffect {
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
    }

    BackdropParticles {
        anchors.fill: parent
        model: motion
        accent: backdrop.current.accent
        accent2: backdrop.current.accent2
        light: backdrop.light
    }

    S.Shape {
        id: vignette

        readonly property real reach: 1.15 * backdrop.shortSide

        // The gradient is clear inside 0.55 of its reach: a polygon within 0.5 of it, cut to
        // the window, is left out of the shape, so those pixels are not shaded at all.
        function clearPart() {
            const w = width, h = height, r = 0.5 * reach, points = [];
            for (let i = 0; i <= 48; ++i) {
                const a = 2 * Math.PI * i / 48;
                points.push(Qt.point(Math.min(w, Math.max(0, w / 2 + r * Math.cos(a))), Math.min(h, Math.max(0, h / 2 + r * Math.sin(a)))));
            }
            return points;
        }

        anchors.fill: parent

        S.ShapePath {
            strokeColor: "transparent"
            fillRule: S.ShapePath.OddEvenFill
            fillGradient: S.RadialGradient {
                centerX: vignette.width / 2
                centerY: vignette.height / 2
                centerRadius: vignette.reach
                focalX: centerX
                focalY: centerY

                GradientStop {
                    position: 0.55
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: backdrop.light ? backdrop.withAlpha(backdrop.current.surface, 0.28) : Qt.rgba(0, 0, 0, 0.45)
                }
            }
            PathMultiline {
                paths: [[Qt.point(0, 0), Qt.point(vignette.width, 0), Qt.point(vignette.width, vignette.height), Qt.point(0, vignette.height), Qt.point(0, 0)], vignette.clearPart()]
            }
        }
    }
}
