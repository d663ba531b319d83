import QtQuick
import Korvane.App

// A rounded progress bar whose gradient fill grows from the start side to `value` (0 to 1).
// Its thickness is its height. Any progress above zero shows at least a round dot.
Item {
    id: root

    property real value: 0
    // At least two colours; the first at the fill's right end.
    property var colors: [PaletteScope.palette.accent, PaletteScope.palette.accent2]
    property int duration: 1000
    property real shown: 0
    property bool counting: false

    implicitHeight: 10

    Behavior on shown {
        enabled: root.counting

        NumberAnimation {
            duration: root.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }

    Component.onCompleted: {
        counting = true;
        shown = Qt.binding(() => DisplayHelpers.barFraction(root.value));
    }

    Rectangle {
        anchors.fill: parent
        radius: height
        color: Qt.rgba(PaletteScope.palette.border.r, PaletteScope.palette.border.g, PaletteScope.palette.border.b, 0.6)
    }

    Rectangle {
        id: fill

        readonly property color first: root.colors.length > 0 ? root.colors[0] : "transparent"

        // The start side: the right end in the right-to-left layout.
        anchors.left: parent.left
        width: DisplayHelpers.barFillWidth(root.shown, root.width, root.height)
        height: root.height
        radius: height
        visible: width > 0
        // Up to five colours (a tier's); the unused stops repeat the last colour at the left end.
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: fill.stopAt(0)
                color: fill.colorAt(0)
            }
            GradientStop {
                position: fill.stopAt(1)
                color: fill.colorAt(1)
            }
            GradientStop {
                position: fill.stopAt(2)
                color: fill.colorAt(2)
            }
            GradientStop {
                position: fill.stopAt(3)
                color: fill.colorAt(3)
            }
            GradientStop {
                position: fill.stopAt(4)
                color: fill.colorAt(4)
            }
        }

        function stopAt(i) {
            const n = root.colors.length;
            return i < n && n > 1 ? 1 - i / (n - 1) : 0;
        }
        function colorAt(i) {
            return root.colors[Math.min(i, root.colors.length - 1)];
        }

        // Painted anew on each frame of the fill's growth, and only then.
        CachedShadows {
            anchors.fill: parent
            z: -1
            radius: fill.radius
            shadows: [{
                    "color": Qt.rgba(fill.first.r, fill.first.g, fill.first.b, 0.45),
                    "blur": 10
                }]
        }
    }
}
