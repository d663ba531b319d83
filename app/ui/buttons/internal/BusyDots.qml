import QtQuick
import Korvane.App
import "../../motion/curve_math.js" as CurveMath

// Three dots that rise and fall in turn, each 0.16 of a 900 ms cycle behind the one before.
// Runs only while shown.
Row {
    id: root

    property color color: "white"
    property real progress: 0

    function lift(v, i) {
        const p = ((v - 0.16 * i) % 1 + 1) % 1;
        return p < 0.5 ? CurveMath.bezier(2 * p, Curves.easeOut) : CurveMath.bezier(2 - 2 * p, Curves.easeIn);
    }

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
        running: root.visible
    }

    Repeater {
        model: 3

        Item {
            required property int index
            readonly property real lift: root.lift(root.progress, index)

            width: 16
            height: 9

            Rectangle {
                x: 3.5
                y: -6 * parent.lift
                width: 9
                height: 9
                radius: 4.5
                color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.55 + 0.45 * parent.lift)
            }
        }
    }
}
