import QtQuick
import Korvane.App

// A tab of the registration form that stays alive while hidden, so what was typed in it (the
// password too) is still there when the user comes back. It fades and slides in from 8 % of its
// width when shown and back out when not.
Item {
    id: tab

    property bool shown: false
    default property alias content: holder.data

    property real progress: 0
    property bool ready: false
    readonly property real curved: 1 - Math.pow(1 - progress, 3)

    implicitHeight: holder.implicitHeight
    height: implicitHeight
    opacity: progress
    visible: shown || progress > 0
    enabled: shown
    z: shown ? 1 : 0
    transform: Translate {
        x: -0.08 * tab.width * (1 - tab.curved)
    }

    Component.onCompleted: {
        progress = shown ? 1 : 0;
        ready = true;
    }
    onShownChanged: {
        progress = shown ? 1 : 0;
        // Once the tab is enabled again.
        if (shown)
            Qt.callLater(() => focusInput(holder));
    }

    // The first field of the tab takes the focus again; a step on its way out is skipped.
    function focusInput(item) {
        if (!item.enabled)
            return false;
        if (item.objectName === "input") {
            item.forceActiveFocus();
            return true;
        }
        for (let i = 0; i < item.children.length; ++i) {
            if (focusInput(item.children[i]))
                return true;
        }
        return false;
    }

    Behavior on progress {
        enabled: tab.ready

        NumberAnimation {
            duration: 320
        }
    }

    Item {
        id: holder

        width: tab.width
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
}
