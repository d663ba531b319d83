import QtQuick
import QtQuick.Shapes as S
import Korvane.App

// The living background of the window: a diagonal gradient, three drifting glows, a dot grid
// fading to the edges, rising particles and a vignette, leaning with the pointer. Static layers
// change only with the size or the palette; per frame only positions and one particle node do.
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

    FrameAnimation {
        running: motion.running
        onTriggered: motion.frame()
    }

    S.Shape {
        id: background

        anchors.fill: parent

        S.ShapePath {
            strokeColor: "transparent"
            fillGradient: S.LinearGradient {
                x1: background.width
                y1: 0
                x2: 0
                y2: background.height

                GradientStop {
                    position: 0
                    color: backdrop.current.background
                }
                GradientStop {
                    position: 0.55
                    color: Qt.tint(backdrop.current.background, backdrop.withAlpha(backdrop.current.surface, 0.9))
                }
                GradientStop {
                    position: 1
                    color: backdrop.current.background
                }
            }
            PathPolyline {
                path: [Qt.point(0, 0), Qt.point(background.width, 0), Qt.point(background.width, background.height), Qt.point(0, background.height), Qt.point(0, 0)]
            }
        }
    }

    BackdropGlow {
        centre: motion.glowCentres[0]
        radius: 1.55 * 0.52 * backdrop.shortSide
        color: backdrop.current.glow1
        alpha: backdrop.glowAlpha
    }
    BackdropGlow {
        centre: motion.glowCentres[1]
        radius: 1.55 * 0.58 * backdrop.shortSide
        color: backdrop.current.glow2
        alpha: 0.9 * backdrop.glowAlpha
    }
    BackdropGlow {
        centre: motion.glowCentres[2]
        radius: 1.55 * 0.30 * backdrop.shortSide
        color: backdrop.current.accent
        alpha: 0.38 * backdrop.glowAlpha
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

        anchors.fill: parent

        S.ShapePath {
            strokeColor: "transparent"
            fillGradient: S.RadialGradient {
                centerX: vignette.width / 2
                centerY: vignette.height / 2
                centerRadius: 1.15 * backdrop.shortSide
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
            PathPolyline {
                path: [Qt.point(0, 0), Qt.point(vignette.width, 0), Qt.point(vignette.width, vignette.height), Qt.point(0, vignette.height), Qt.point(0, 0)]
            }
        }
    }
}
