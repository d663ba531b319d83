import QtQuick
import Korvane.App

// Shakes its content sideways once whenever `trigger` changes after the first showing: three
// oscillations whose amplitude falls from 10 px to 0 within 420 ms.
Item {
    id: shake

    default property alias content: holder.data
    property int trigger: 0
    // The sideways displacement in screen pixels (positive is right, whatever the direction).
    readonly property real displacement: Math.sin(6 * Math.PI * motion.v) * (1 - motion.v) * 10
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: child ? (child.implicitWidth > 0 ? child.implicitWidth : child.width) : 0
    implicitHeight: child ? (child.implicitHeight > 0 ? child.implicitHeight : child.height) : 0

    onTriggerChanged: {
        if (!motion.ready) {
            return;
        }
        play.stop();
        motion.v = 0;
        play.start();
    }
    Component.onCompleted: motion.ready = true

    QtObject {
        id: motion

        property bool ready: false
        property real v: 0
    }

    Item {
        id: holder

        anchors.fill: parent
        transform: Translate {
            x: shake.displacement
        }
    }

    NumberAnimation {
        id: play

        target: motion
        property: "v"
        from: 0
        to: 1
        duration: 420
        onFinished: motion.v = 0
    }
}
