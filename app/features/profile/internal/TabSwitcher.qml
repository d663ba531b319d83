import QtQuick
import Korvane.App

// Shows the tab of `key` from `components`. A new tab fades in while sliding up from 3 % of its
// height, over 380 ms on easeOutCubic; the old one runs the same way back beneath it and is
// then dropped. The switcher is as high as the tab coming in.
Item {
    id: root

    property string key
    property var components: ({})
    property Item current: null

    implicitHeight: current ? current.implicitHeight : 0
    height: implicitHeight

    // The key is first set while the switcher is made: the first tab is built once, when it is
    // complete (a tab built twice loads its panels twice).
    property bool completed: false

    onKeyChanged: {
        if (completed)
            show();
    }
    Component.onCompleted: {
        completed = true;
        show();
    }

    function show() {
        if (current !== null) {
            current.leave();
        }
        const component = components[key];
        current = component === undefined ? null : slot.createObject(root, {
            "view": component
        });
    }

    Component {
        id: slot

        Item {
            id: holder

            required property Component view
            property real progress: 0
            readonly property real eased: 1 - Math.pow(1 - progress, 3)

            function leave() {
                enabled = false;
                z = 0;
                enter.stop();
                exit.start();
            }

            z: 1
            width: root.width
            implicitHeight: loader.item ? loader.item.implicitHeight : 0
            height: implicitHeight
            opacity: eased
            transform: Translate {
                y: 0.03 * holder.height * (1 - holder.eased)
            }

            Loader {
                id: loader

                width: parent.width
                sourceComponent: holder.view
            }

            NumberAnimation on progress {
                id: enter

                from: 0
                to: 1
                duration: 380
            }
            NumberAnimation {
                id: exit

                target: holder
                property: "progress"
                to: 0
                duration: 380 * holder.progress
                onFinished: holder.destroy()
            }
        }
    }
}
