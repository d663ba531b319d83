import QtQuick
import Korvane.App

// Shows one stage view at a time. When `view` changes, a new view is built and grows and fades
// in over the old one, which shrinks and fades away and is then dropped; both fill the area.
// The outgoing view takes no input.
Item {
    id: crossFade

    required property Component view
    property int duration: 650
    property Item current: null

    onViewChanged: show()
    Component.onCompleted: show()

    function show() {
        if (current !== null && current.view === view) {
            return;
        }
        // The first view is simply there; only later ones fade in.
        const first = current === null;
        if (!first) {
            current.leave();
        }
        current = slot.createObject(crossFade, {
            "view": view,
            "progress": first ? 1 : 0
        });
    }

    Component {
        id: slot

        Item {
            id: holder

            required property Component view
            // The curved animation value: 0 hidden (scaled to 0.965), 1 shown.
            property real progress: 0

            function leave() {
                enabled = false;
                z = 0;
                enter.stop();
                exit.start();
            }

            Component.onCompleted: {
                if (progress < 1) {
                    enter.start();
                }
            }

            anchors.fill: parent
            z: 1
            opacity: progress
            scale: 0.965 + 0.035 * progress

            Loader {
                anchors.fill: parent
                sourceComponent: holder.view
            }

            NumberAnimation {
                id: enter

                target: holder
                property: "progress"
                from: 0
                to: 1
                duration: crossFade.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
            // Runs the value back from 1 to 0 along easeInCubic: the curve turned half round
            // gives the same values when animated downwards.
            NumberAnimation {
                id: exit

                readonly property var curve: Curves.easeInCubic

                target: holder
                property: "progress"
                from: holder.progress
                to: 0
                duration: crossFade.duration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [1 - curve[2], 1 - curve[3], 1 - curve[0], 1 - curve[1], 1, 1]
                onFinished: holder.destroy()
            }
        }
    }
}
