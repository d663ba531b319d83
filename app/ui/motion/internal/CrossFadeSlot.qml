import QtQuick
import Korvane.App
import "../curve_math.js" as CurveMath
import "../scene_opacity.js" as SceneOpacity

// One child of a CrossFadeSwitcher while it enters, stays or leaves. `progress` runs linearly
// from 0 to 1 on the way in and back to 0 on the way out, at the same speed from wherever it
// stands; `curved` is it along the curve of the way it runs.
Item {
    id: slot

    property Item content: null
    // Where the switcher puts the child.
    readonly property Item holder: batchRoot.area
    property bool leaving: false
    property real progress: 0
    property int duration: 320
    property var curveIn: []
    property var curveOut: []
    property real slideX: 0
    property real slideY: 0
    property real scaleFrom: 1
    property bool fadesLinearly: false
    property bool staysInScene: false
    readonly property real curved: CurveMath.bezier(progress, leaving ? curveOut : curveIn)
    readonly property real shown: fadesLinearly ? progress : curved

    signal gone

    function enter() {
        if (progress < 1) {
            entering.start();
        }
    }

    function leave() {
        leaving = true;
        entering.stop();
        exiting.start();
    }

    implicitHeight: content ? content.implicitHeight : 0
    opacity: staysInScene ? SceneOpacity.within(shown) : shown
    scale: scaleFrom + (1 - scaleFrom) * curved
    enabled: !leaving
    transform: Translate {
        x: slot.slideX * slot.width * (1 - slot.curved)
        y: slot.slideY * slot.height * (1 - slot.curved)
    }

    // A slot that scales holds its child under a clip far wider than anything the child draws.
    BatchRootClip {
        id: batchRoot

        anchors.fill: parent
        margin: 1000
        clips: slot.scaleFrom !== 1 && !slot.clip
    }

    NumberAnimation {
        id: entering

        target: slot
        property: "progress"
        to: 1
        duration: slot.duration
    }
    NumberAnimation {
        id: exiting

        target: slot
        property: "progress"
        to: 0
        duration: slot.duration * slot.progress
        onFinished: slot.gone()
    }
}
