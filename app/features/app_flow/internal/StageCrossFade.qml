import QtQuick
import Korvane.App

// Shows one stage view at a time. `show` builds a new view, made with its model when it has
// one, that grows and fades in over the old one, which shrinks and fades away and is then
// dropped; both fill the area. The outgoing view takes no input.
Item {
    id: crossFade

    property int duration: 650
    property Item current: null

    function show(view, model) {
        if (current !== null && current.view === view && current.model === model) {
            return;
        }
        // The first view is simply there; only later ones fade in.
        const first = current === null;
        if (!first) {
            current.leave();
        }
        current = slot.createObject(crossFade, {
                "view": view,
                "model": model,
                "progress": first ? 1 : 0
            });
    }

    Component {
        id: slot

        Item {
            id: holder

            required property Component view
            required property QtObject model
            // The curved animation value: 0 hidden (scaled to 0.965), 1 shown.
            property real progress: 0

            function leave() {
                enabled = false;
                z = 0;
                enter.stop();
                exit.start();
            }

            Component.onCompleted: {
                const properties = {
                    "width": Qt.binding(() => holder.width),
                    "height": Qt.binding(() => holder.height)
                };
                // The boot and the picker have no model.
                if (model !== null) {
                    properties.model = model;
                }
                view.createObject(holder, properties);
                if (progress < 1) {
                    enter.start();
                }
            }

            anchors.fill: parent
            z: 1
            opacity: progress
            scale: 0.965 + 0.035 * progress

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
