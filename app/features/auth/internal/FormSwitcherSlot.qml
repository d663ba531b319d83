import QtQuick
import Korvane.App

// One child of a FormSwitcher while it enters, stays or leaves. `progress` runs 0 to 1 on the way
// in and back to 0 on the way out; the look follows the switcher's kind.
Item {
    id: slot

    property Item content: null
    property string kind: "step"
    property bool leaving: false
    property real progress: 0
    property int duration: 320

    // easeOutCubic on the way in; on the way out the view kind eases in and the feature kind
    // runs linearly.
    readonly property real curved: !leaving || kind === "step" ? 1 - Math.pow(1 - progress, 3) : kind === "view" ? progress * progress * progress : progress

    signal gone

    implicitHeight: content ? content.implicitHeight : 0
    height: implicitHeight
    opacity: kind === "step" ? progress : curved
    enabled: !leaving
    transform: [
        Translate {
            x: slot.kind === "step" ? -0.08 * slot.width * (1 - slot.curved) : 0
            y: slot.kind === "view" ? 0.035 * slot.height * (1 - slot.curved) : slot.kind === "feature" ? 0.25 * slot.height * (1 - slot.curved) : 0
        },
        Scale {
            origin.x: slot.width / 2
            origin.y: slot.height / 2
            xScale: slot.kind === "view" ? 0.97 + 0.03 * slot.curved : 1
            yScale: xScale
        }
    ]

    NumberAnimation on progress {
        id: entering

        from: 0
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

    function leave() {
        leaving = true;
        entering.stop();
        exiting.start();
    }
}
