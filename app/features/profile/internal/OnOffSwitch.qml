import QtQuick
import Korvane.App

// An on/off switch: the accent gradient with the knob at the start side when on, glass with
// the knob at the end side when off. A tap reports the opposite of `value`.
Item {
    id: root

    property bool value: false
    readonly property var p: PaletteScope.palette

    signal changed(bool value)

    implicitWidth: 58
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: root.p.glassStrong
        border.width: 1
        border.color: root.value ? "transparent" : root.p.border
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        gradient: AccentGradient {}
        opacity: root.value ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 280
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }
    }
    Rectangle {
        id: knob

        objectName: "knob"
        // Measured from the start edge (the right one when mirrored): 3 px in when on.
        readonly property real fromStart: root.value ? 3 : root.width - 3 - width

        x: root.LayoutMirroring.enabled ? root.width - fromStart - width : fromStart
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: root.value ? root.p.onAccent : root.p.textMuted

        Behavior on x {
            NumberAnimation {
                duration: 280
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }

        CachedShadows {
            anchors.fill: parent
            z: -1
            radius: knob.radius
            shadows: [{
                    "color": "#42000000",
                    "blur": 4
                }]
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.changed(!root.value)
    }
}
