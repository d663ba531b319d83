import QtQuick
import Qt5Compat.GraphicalEffects as GE
import Korvane.App

// The logo tile: a rounded square in the accent gradient over a soft shadow of the accent, the
// logo tinted in onAccent, and a glint that runs round the rim once every 7 seconds. Only
// colours and the glint's angle change from frame to frame.
Item {
    id: mark

    property real size: 92
    property bool animated: true
    // The glint's turn, 0 to 1.
    readonly property real turn: glint.phase

    readonly property real inset: 0.08 * size
    readonly property real tileEdge: 0.84 * size
    readonly property real radius: 0.28 * size
    readonly property real sigma: 0.18 * size
    readonly property real blurRoom: Math.ceil(3 * sigma)

    implicitWidth: size
    implicitHeight: size

    DecorativeClock {
        id: glint

        item: mark
        running: mark.animated && mark.visible
        period: 7000
    }

    // The tile moved down, blurred once in white with room for the blur, then coloured in
    // accent at alpha 0.45: a theme change recolours it without blurring again.
    Item {
        id: shadowShape

        x: -mark.blurRoom
        y: -mark.blurRoom
        width: mark.size + 2 * mark.blurRoom
        height: mark.size + 2 * mark.blurRoom
        visible: false

        Rectangle {
            x: mark.blurRoom + mark.inset
            y: mark.blurRoom + mark.inset + 0.05 * mark.size
            width: mark.tileEdge
            height: mark.tileEdge
            radius: mark.radius
            color: "white"
        }
    }
    GE.GaussianBlur {
        id: shadowBlur

        anchors.fill: shadowShape
        source: shadowShape
        deviation: mark.sigma
        radius: Math.min(64, Math.ceil(2.5 * mark.sigma))
        samples: 2 * radius + 1
        cached: true
        visible: false
    }
    GE.ColorOverlay {
        anchors.fill: shadowShape
        source: shadowBlur
        color: PaletteScope.palette.accent
        opacity: 0.45
    }

    Rectangle {
        id: tileShape

        x: mark.inset
        y: mark.inset
        width: mark.tileEdge
        height: mark.tileEdge
        radius: mark.radius
        visible: false
    }
    // The face, from accent at the top right to accent2 at the bottom left.
    GE.LinearGradient {
        anchors.fill: tileShape
        source: tileShape
        start: Qt.point(width, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: PaletteScope.palette.accent
            }
            GradientStop {
                position: 1
                color: PaletteScope.palette.accent2
            }
        }
    }

    Rectangle {
        id: rimShape

        x: mark.inset + 0.012 * mark.size
        y: mark.inset + 0.012 * mark.size
        width: mark.tileEdge - 0.024 * mark.size
        height: mark.tileEdge - 0.024 * mark.size
        radius: mark.radius - 0.012 * mark.size
        color: "transparent"
        border.width: 0.035 * mark.size
        border.color: "white"
        visible: false
    }
    // The sweep starts at three o'clock and turns clockwise with the glint.
    GE.ConicalGradient {
        anchors.fill: rimShape
        source: rimShape
        angle: 90 + mark.turn * 360
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(1, 1, 1, 0)
            }
            GradientStop {
                position: 0.12
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            GradientStop {
                position: 0.3
                color: Qt.rgba(1, 1, 1, 0)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    Image {
        id: logo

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
    GE.ColorOverlay {
        anchors.fill: logo
        source: logo
        color: PaletteScope.palette.onAccent
    }
}
