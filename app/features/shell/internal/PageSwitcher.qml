import QtQuick
import Korvane.App

// The page of the shell's index. A new page fades in while rising from 2.5 % of its height
// below; the old one does the reverse beneath it and is dropped. Each page is made with its
// own view-model of that showing.
Item {
    id: switcher

    required property ShellModel model
    property Item current: null

    function show() {
        if (current !== null && current.index === model.index) {
            return;
        }
        const first = current === null;
        if (!first) {
            current.leave();
        }
        current = slot.createObject(switcher, {
                "index": model.index,
                "pageModel": model.pageModel,
                "progress": first ? 1 : 0
            });
    }

    Component.onCompleted: show()

    Connections {
        target: switcher.model

        function onPageChanged() {
            switcher.show();
        }
    }

    Component {
        id: dashboardPage

        DashboardPage {
        }
    }

    Component {
        id: profilePage

        ProfilePage {
        }
    }

    Component {
        id: libraryPage

        LibraryPage {
        }
    }

    Component {
        id: slot

        Item {
            id: holder

            required property int index
            required property QtObject pageModel
            property real progress: 0

            function leave() {
                enabled = false;
                z = 0;
                enter.stop();
                exit.start();
            }

            width: switcher.width
            height: switcher.height
            z: 1
            opacity: progress
            transform: Translate {
                y: (1 - holder.progress) * 0.025 * holder.height
            }

            Component.onCompleted: {
                const pages = [dashboardPage, profilePage, libraryPage];
                pages[index].createObject(holder, {
                        "shell": switcher.model,
                        "pageModel": pageModel,
                        "width": Qt.binding(() => holder.width),
                        "height": Qt.binding(() => holder.height)
                    });
                if (progress < 1) {
                    enter.start();
                }
            }

            NumberAnimation {
                id: enter

                target: holder
                property: "progress"
                from: 0
                to: 1
                duration: 480
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
            NumberAnimation {
                id: exit

                readonly property var curve: Curves.easeInCubic

                target: holder
                property: "progress"
                from: holder.progress
                to: 0
                duration: 480
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [1 - curve[2], 1 - curve[3], 1 - curve[0], 1 - curve[1], 1, 1]
                onFinished: holder.destroy()
            }
        }
    }
}
