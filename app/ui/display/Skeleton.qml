import QtQuick
import Qt5Compat.GraphicalEffects as GE
import Korvane.App

// A shimmering placeholder box: a bright band half the box wide sweeps from its left edge past
// its right edge every 1500 ms over the glass colour. Takes the parent's width unless given one.
Item {
    id: root

    property real radius: 10
    property real sweep: 0

    width: parent ? parent.width : 0
    implicitHeight: 14

    NumberAnimation on sweep {
        from: 0
        to: 1
        duration: 1500
        loops: Animation.Infinite
        running: root.visible
    }

    Rectangle {
        id: shape

        anchors.fill: parent
        radius: root.radius
        visible: false
    }

    // Gradient points in alignment terms: x = -1 is the left edge, +1 the right edge.
    GE.LinearGradient {
        anchors.fill: parent
        source: shape
        start: Qt.point((3 * root.sweep - 0.5) * root.width / 2, 0)
        end: Qt.point((3 * root.sweep + 0.5) * root.width / 2, 0)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: PaletteScope.palette.glass
            }
            GradientStop {
                position: 0.5
                color: PaletteScope.palette.glassStrong
            }
            GradientStop {
                position: 1
                color: PaletteScope.palette.glass
            }
        }
    }
}
