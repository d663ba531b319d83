import QtQuick
import Korvane.App

// Three dots that rise and fall in turn, each 0.16 of a 900 ms cycle behind the one before.
// Runs only while shown.
Row {
    id: root

    property color color: "white"
    property real progress: 0

    // Solves the cubic Bezier x(t) = x for t and gives y(t).
    function bezier(x, c) {
        const at = (t, a, b) => ((1 - 3 * b + 3 * a) * t + (3 * b - 6 * a)) * t * t + 3 * a * t;
        const slope = (t, a, b) => 3 * (1 - 3 * b + 3 * a) * t * t + 2 * (3 * b - 6 * a) * t + 3 * a;
        let t = x;
        for (let i = 0; i < 8; ++i) {
            const error = at(t, c[0], c[2]) - x;
            const d = slope(t, c[0], c[2]);
            if (Math.abs(error) < 1e-6 || Math.abs(d) < 1e-6)
                break;
            t = Math.min(1, Math.max(0, t - error / d));
        }
        return at(t, c[1], c[3]);
    }

    function lift(v, i) {
        const p = ((v - 0.16 * i) % 1 + 1) % 1;
        return p < 0.5 ? bezier(2 * p, Curves.easeOut) : bezier(2 - 2 * p, Curves.easeIn);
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
