import QtQuick
import QtQuick.Shapes as S

// One soft glow: a square around `centre` filled with a radial gradient that fades to nothing
// at `radius`. Only its position changes per frame, so it is never re-tessellated.
S.Shape {
    id: glow

    property point centre
    property real radius: 0
    property color color
    property real alpha: 1

    x: centre.x - radius
    y: centre.y - radius
    width: 2 * radius
    height: 2 * radius
    visible: radius > 0

    S.ShapePath {
        strokeColor: "transparent"
        fillGradient: S.RadialGradient {
            centerX: glow.radius
            centerY: glow.radius
            centerRadius: glow.radius
            focalX: glow.radius
            focalY: glow.radius

            GradientStop {
                position: 0
                color: Qt.rgba(glow.color.r, glow.color.g, glow.color.b, glow.alpha)
            }
            GradientStop {
                position: 0.45
                color: Qt.rgba(glow.color.r, glow.color.g, glow.color.b, 0.55 * glow.alpha)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(glow.color.r, glow.color.g, glow.color.b, 0)
            }
        }
        startX: 0
        startY: 0

        PathLine {
            x: glow.width
            y: 0
        }
        PathLine {
            x: glow.width
            y: glow.height
        }
        PathLine {
            x: 0
            y: glow.height
        }
        PathLine {
            x: 0
            y: 0
        }
    }
}
