import QtQuick
import Korvane.App

// The Steam action, in Steam's own colours whatever the theme. While `busy` a spinner replaces
// its content and taps do nothing; the click cursor and the hover look stay.
Item {
    id: root

    property string label
    property bool busy: false

    readonly property bool hovered: pointer.containsMouse
    readonly property color highlight: "#66C0F4"
    readonly property color ink: "#C7D5E0"

    signal tap

    implicitWidth: row.implicitWidth + 32
    implicitHeight: 52

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 16
        border.width: 1
        border.color: root.hovered ? root.highlight : "#3366C0F4"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: "#1B2838"
            }
            GradientStop {
                position: 0.5
                color: "#2A475E"
            }
            GradientStop {
                position: 1
                color: "#1B2838"
            }
        }

        Behavior on border.color {
            ColorAnimation {
                duration: 200
            }
        }

        // Faded in as a whole, so that the shadow is painted once.
        CachedShadows {
            anchors.fill: parent
            z: -1
            opacity: root.hovered ? 1 : 0
            radius: box.radius
            shadows: [{
                    "color": Qt.rgba(0.4, 0.753, 0.957, 0.35),
                    "offsetY": 8,
                    "blur": 24
                }]

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
        }

        Row {
            id: row

            objectName: "content"
            anchors.centerIn: parent
            spacing: 10
            visible: !root.busy

            SteamMark {
                anchors.verticalCenter: parent.verticalCenter
                size: 22
                color: root.ink
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                size: 14.5
                weight: 700
                color: root.ink
            }
        }

        SpinnerArc {
            objectName: "spinner"
            anchors.centerIn: parent
            width: 22
            height: 22
            visible: root.busy
            color: root.ink
            strokeWidth: 2.4

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: root.busy && root.visible
            }
        }
    }

    ButtonPressArea {
        id: pointer

        objectName: "pressArea"
        anchors.fill: box
        live: !root.busy
        alwaysPointing: true
        onTap: root.tap()
    }
}
