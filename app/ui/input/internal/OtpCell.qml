import QtQuick
import Korvane.App
import "../../motion/scene_opacity.js" as SceneOpacity

// One cell of the code field: its digit, the blinking caret when it is the active cell of a
// focused field, or nothing. Each new content pops in.
Item {
    id: root

    property string digit
    property bool active: false
    property bool filled: false

    readonly property string key: digit !== "" ? digit : active ? "caret" : ""
    readonly property color accent: PaletteScope.palette.accent
    property bool frontIsA: true

    implicitWidth: 54
    implicitHeight: 62
    scale: active && !filled ? 1.06 : 1
    Component.onCompleted: faceA.key = key
    onKeyChanged: {
        frontIsA = !frontIsA;
        const shown = frontIsA ? faceA : faceB;
        shown.key = key;
    }

    Behavior on scale {
        NumberAnimation {
            duration: 220
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutBack
        }
    }

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 16
        color: root.filled ? PaletteScope.palette.glassStrong : PaletteScope.palette.glass
        border.width: root.active ? 1.8 : 1.2
        border.color: root.active ? root.accent : root.filled ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.5) : PaletteScope.palette.border

        Behavior on color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 220
            }
        }
        Behavior on border.color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 220
            }
        }
        Behavior on border.width {
            NumberAnimation {
                duration: 220
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutBack
            }
        }

        // Its alpha overshoots, so it is painted anew on each frame of a change, and only then.
        CachedShadows {
            property real alpha: root.active ? 0.28 : 0

            anchors.fill: parent
            z: -1
            radius: box.radius
            shadows: [{
                    "color": Qt.rgba(root.accent.r, root.accent.g, root.accent.b, Math.max(0, alpha)),
                    "blur": 20,
                    "spread": -2
                }]

            Behavior on alpha {
                NumberAnimation {
                    duration: 220
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutBack
                }
            }
        }
    }

    component Face: Item {
        id: face

        property string key
        property bool front: false

        anchors.fill: parent
        scale: front ? 1 : 0
        opacity: front ? 1 : 0
        visible: opacity > 0

        Behavior on scale {
            NumberAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutBack
            }
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        AppText {
            anchors.centerIn: parent
            visible: face.key !== "" && face.key !== "caret"
            text: face.key
            size: 26
            weight: 800
            lineHeightFactor: 1.1
        }

        Rectangle {
            id: caret

            objectName: "caret"
            anchors.centerIn: parent
            width: 2
            height: 26
            radius: 2
            color: root.accent
            visible: face.key === "caret"

            AnimationGate {
                id: caretGate

                item: caret
            }

            // Within the scene's bounds, as the field's caret: no rebuild of every batch of the
            // window twice a blink.
            SequentialAnimation on opacity {
                running: face.visible && face.key === "caret" && caretGate.shown
                loops: Animation.Infinite

                NumberAnimation {
                    from: SceneOpacity.trace
                    to: SceneOpacity.full
                    duration: 800
                }
                NumberAnimation {
                    from: SceneOpacity.full
                    to: SceneOpacity.trace
                    duration: 800
                }
            }
        }
    }

    Face {
        id: faceA

        front: root.frontIsA
    }
    Face {
        id: faceB

        front: !root.frontIsA
    }
}
