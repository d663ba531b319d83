import QtQuick
import Korvane.App

// The main action of a form or card: an accent-gradient box that grows under the mouse, shrinks
// while pressed and shows three bouncing dots instead of its label while `loading`.
// `hasAction` false is a button without an action: dimmed and deaf.
Item {
    id: root

    property string label
    property bool hasAction: true
    property bool loading: false
    property string icon

    readonly property bool live: hasAction && !loading
    readonly property bool hovered: pointer.containsMouse
    readonly property bool pressed: pointer.held
    readonly property bool lifted: hovered && live

    signal tap

    implicitWidth: content.implicitWidth + 36
    implicitHeight: 50
    activeFocusOnTab: true
    scale: pressed ? 0.97 : lifted ? 1.025 : 1
    opacity: hasAction || loading ? 1 : 0.5

    Behavior on scale {
        NumberAnimation {
            duration: 160
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }
    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 18
        gradient: AccentGradient {}

        CachedShadows {
            property real alpha: root.lifted ? 0.55 : 0.32
            property real blur: root.lifted ? 34 : 22

            anchors.fill: parent
            z: -1
            radius: box.radius
            shadows: [{
                    "color": Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, alpha),
                    "offsetY": 10,
                    "blur": blur
                }]

            Behavior on alpha {
                NumberAnimation {
                    duration: 220
                }
            }
            Behavior on blur {
                NumberAnimation {
                    duration: 220
                }
            }
        }

        Item {
            id: content

            anchors.centerIn: parent
            implicitWidth: Math.max(labelRow.implicitWidth, dots.implicitWidth)
            implicitHeight: Math.max(labelRow.implicitHeight, dots.implicitHeight)
            width: implicitWidth
            height: implicitHeight

            Row {
                id: labelRow

                objectName: "label"
                anchors.centerIn: parent
                spacing: 10
                opacity: root.loading ? 0 : 1
                visible: opacity > 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: 220
                        easing.type: root.loading ? Easing.Linear : Easing.BezierSpline
                        easing.bezierCurve: Curves.easeOutBack
                    }
                }

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.icon !== ""
                    name: root.icon
                    size: 20
                    color: PaletteScope.palette.onAccent
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.label
                    size: 15.5
                    weight: 800
                    color: PaletteScope.palette.onAccent
                }
            }

            BusyDots {
                id: dots

                objectName: "dots"
                anchors.centerIn: parent
                color: PaletteScope.palette.onAccent
                opacity: root.loading ? 1 : 0
                visible: opacity > 0

                Behavior on opacity {
                    NumberAnimation {
                        duration: 220
                        easing.type: root.loading ? Easing.BezierSpline : Easing.Linear
                        easing.bezierCurve: Curves.easeOutBack
                    }
                }
            }
        }
    }

    ButtonPressArea {
        id: pointer

        objectName: "pressArea"
        anchors.fill: box
        live: root.live
        onTap: root.tap()
    }
}
