import QtQuick
import Korvane.App

// Shows one child at a time, made from `components[key]` with `propertiesFor(key)`. When the
// key changes, the new child runs the transition in on top while the old one runs it back out
// beneath it and is then dropped; the old one takes no input meanwhile. An entry may be the URL
// of a view instead of a Component: that view's QML is loaded only when its key is first shown.
Item {
    id: root

    property var key
    property var components: ({})
    property var propertiesFor: function (key) {
        return {};
    }
    property int duration: 320
    // Control lists of Curves for the incoming and the outgoing child; [] runs linearly.
    property var curveIn: Curves.easeOutCubic
    property var curveOut: Curves.easeInCubic
    // Where a hidden child stands: an offset in fractions of its own size and a scale; the
    // curved value carries it to (0, 0) and 1. Its opacity is the curved value, or the value
    // before the curve when `fadesLinearly`.
    property real slideX: 0
    property real slideY: 0
    property real scaleFrom: 1
    property bool fadesLinearly: false
    // Children fade within the scene's bounds (scene_opacity.js): a switcher that turns on its
    // own then rebuilds no batch of the window at each turn.
    property bool staysInScene: false
    // Children fill the switcher; else each keeps its own height, stacked at the top.
    property bool fills: false
    // The first child is simply there, or it runs the transition in too.
    property bool animatesFirst: true
    readonly property Item current: currentSlot ? currentSlot.content : null

    property Item currentSlot: null
    property var shownKey
    // Components made from URL entries, by URL.
    property var loaded: ({})

    implicitHeight: currentSlot ? currentSlot.implicitHeight : 0

    onKeyChanged: show()
    Component.onCompleted: show()

    function show() {
        const first = currentSlot === null;
        if (!first && key === shownKey) {
            return;
        }
        shownKey = key;
        if (!first) {
            const old = currentSlot;
            old.z = 0;
            old.gone.connect(() => old.destroy());
            old.leave();
        }
        const component = componentFor(components[key]);
        if (component === undefined) {
            currentSlot = null;
            return;
        }
        const slot = slotComponent.createObject(root, {
                "z": 1,
                "progress": first && !animatesFirst ? 1 : 0
            });
        const properties = Object.assign({}, propertiesFor(key));
        properties.width = Qt.binding(() => slot.width);
        if (fills) {
            properties.height = Qt.binding(() => slot.height);
        }
        slot.content = component.createObject(slot.holder, properties);
        currentSlot = slot;
        slot.enter();
    }

    function componentFor(entry) {
        if (entry === undefined || typeof entry.createObject === "function") {
            return entry;
        }
        const url = String(entry);
        if (loaded[url] === undefined) {
            loaded[url] = Qt.createComponent(url);
        }
        return loaded[url];
    }

    Component {
        id: slotComponent

        CrossFadeSlot {
            width: root.width
            height: root.fills ? root.height : implicitHeight
            duration: root.duration
            curveIn: root.curveIn
            curveOut: root.curveOut
            slideX: root.slideX
            slideY: root.slideY
            scaleFrom: root.scaleFrom
            fadesLinearly: root.fadesLinearly
            staysInScene: root.staysInScene
            // A clipping switcher's clip, repeated inside a slot that fills it: at rest it cuts
            // nothing more, and a clip is a batch root, so a scaled child's batches stay merged
            // (no program of their own while it scales).
            clip: root.clip && root.fills
        }
    }
}
