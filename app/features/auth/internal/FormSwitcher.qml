import QtQuick
import Korvane.App

// Shows one child at a time, chosen by `key` from `components`; a new child runs the
// transition in while the old one runs it out beneath it, both stacked at the top.
Item {
    id: root

    property string key
    property var components: ({})
    // Initial properties of the child made for a key.
    property var propertiesFor: function (key) {
        return {};
    }
    property string kind: "step"
    property int duration: 320
    readonly property Item current: currentSlot ? currentSlot.content : null

    property Item currentSlot: null

    implicitHeight: currentSlot ? currentSlot.implicitHeight : 0

    onKeyChanged: show()
    Component.onCompleted: show()

    function show() {
        if (currentSlot !== null) {
            const old = currentSlot;
            old.z = 0;
            old.gone.connect(() => old.destroy());
            old.leave();
        }
        const component = components[key];
        if (component === undefined) {
            currentSlot = null;
            return;
        }
        const slot = slotComponent.createObject(root, {
            kind: kind,
            duration: duration,
            z: 1
        });
        slot.content = component.createObject(slot, propertiesFor(key));
        slot.content.width = Qt.binding(() => slot.width);
        currentSlot = slot;
    }

    Component {
        id: slotComponent

        FormSwitcherSlot {
            width: root.width
        }
    }
}
