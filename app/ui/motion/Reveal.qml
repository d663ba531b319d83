import QtQuick
import Korvane.App
import "scene_opacity.js" as SceneOpacity

// The entrance of a panel: its content fades in while sliding into place from `offset`,
// after `delay`. It plays once; later changes of delay, duration or offset do not touch it.
Item {
    id: reveal

    default property alias content: holder.data
    property int delay: 0
    property int duration: 650
    property point offset: Qt.point(0, 24)
    // A Bezier control list of Curves.
    property var curve: Curves.easeOutCubic
    // The curved progress, 0 (hidden, displaced) to 1 (in place).
    readonly property real progress: entrance.eased
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: child ? (child.implicitWidth > 0 ? child.implicitWidth : child.width) : 0
    implicitHeight: child ? (child.implicitHeight > 0 ? child.implicitHeight : child.height) : 0

    // What the entrance was started with.
    QtObject {
        id: entrance

        property real eased: 0
        property point offset
    }

    // The content's opacity stays within the scene's bounds: no rebuild of every batch at each
    // entrance's start and end, on every screen.
    Item {
        id: holder

        anchors.fill: parent
        opacity: SceneOpacity.within(entrance.eased)
        transform: Translate {
            x: entrance.offset.x * (1 - entrance.eased)
            y: entrance.offset.y * (1 - entrance.eased)
        }
    }

    NumberAnimation {
        id: play

        target: entrance
        property: "eased"
        from: 0
        to: 1
        easing.type: Easing.BezierSpline
        easing.bezierCurve: reveal.curve
    }

    // Dies with the view, so a delay that ends after it has gone starts nothing.
    Timer {
        id: wait

        onTriggered: play.start()
    }

    Component.onCompleted: {
        entrance.offset = reveal.offset;
        play.duration = reveal.duration;
        if (reveal.delay > 0) {
            wait.interval = reveal.delay;
            wait.start();
        } else {
            play.start();
        }
    }
}
