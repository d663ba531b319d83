import QtQuick
import Korvane.App
import "../motion/scene_opacity.js" as SceneOpacity

// The labelled single-line input: a caption above a rounded glass box with a leading icon, the
// text and, for passwords, a show/hide toggle. Focus and hover tint the box. An `InputFilter`
// runs before the length limit, so a pasted text is cleaned before it is cut.
Item {
    id: root

    property string label
    property alias text: input.text
    property string hint
    property string icon
    property bool obscure: false
    // Latin text, numbers, e-mail: runs left to right inside the right-to-left interface.
    property bool ltr: false
    property alias inputMethodHints: input.inputMethodHints
    property InputFilter filter: null
    property int maxLength: -1
    property bool autofocus: false
    // Enter also moves the focus on to the next field.
    property bool submitMovesFocus: false

    property bool revealed: false
    readonly property bool focused: input.activeFocus
    readonly property bool hovered: hover.hovered

    signal submitted(string text)

    implicitWidth: 280
    implicitHeight: caption.implicitHeight + 7 + 52
    Component.onCompleted: {
        if (autofocus)
            input.forceActiveFocus();
    }

    AppText {
        id: caption

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: Text.AlignLeft
        text: root.label
        size: 12.5
        weight: 600
        color: root.focused ? PaletteScope.palette.accent : PaletteScope.palette.textMuted

        Behavior on color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 180
            }
        }
    }

    Rectangle {
        id: box

        objectName: "box"
        readonly property color accent: PaletteScope.palette.accent

        anchors.top: caption.bottom
        anchors.topMargin: 7
        anchors.left: parent.left
        anchors.right: parent.right
        height: 52
        radius: 16
        color: root.focused ? PaletteScope.palette.glassStrong : PaletteScope.palette.glass
        border.width: root.focused ? 1.6 : 1
        border.color: root.focused ? accent : root.hovered ? Qt.rgba(accent.r, accent.g, accent.b, 0.35) : PaletteScope.palette.border

        Behavior on color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }
        Behavior on border.color {
            enabled: !PaletteScope.blending
            ColorAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }
        Behavior on border.width {
            NumberAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }

        // Faded in as a whole, so that the shadow is painted once.
        CachedShadows {
            anchors.fill: parent
            z: -1
            opacity: root.focused ? 1 : 0
            radius: box.radius
            shadows: [{
                    "color": Qt.rgba(box.accent.r, box.accent.g, box.accent.b, 0.22),
                    "blur": 22,
                    "spread": -2
                }]

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutCubic
                }
            }
        }

        HoverHandler {
            id: hover

            cursorShape: Qt.IBeamCursor
        }

        TapHandler {
            onTapped: input.forceActiveFocus()
        }

        AppIcon {
            id: leading

            objectName: "leadingIcon"
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 20
            color: root.focused ? PaletteScope.palette.accent : PaletteScope.palette.textMuted

            Behavior on color {
                enabled: !PaletteScope.blending
                ColorAnimation {
                    duration: 200
                }
            }
        }

        // The text's area inside the 14 px horizontal padding: a long text scrolls within it,
        // never across the rounded border.
        Item {
            objectName: "textArea"
            anchors.left: leading.right
            anchors.leftMargin: 14
            anchors.right: toggle.visible ? toggle.left : parent.right
            anchors.rightMargin: 14
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            clip: true

        TextInput {
            id: input

            objectName: "input"
            // In the tab chain, so Tab and "Enter moves the focus on" reach the next field.
            activeFocusOnTab: true
            // The text before the edit in progress (text changes come before the edit signal).
            property string prior
            property string current

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 16
            bottomPadding: 16
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            horizontalAlignment: root.ltr ? TextInput.AlignLeft : TextInput.AlignRight
            color: PaletteScope.palette.text
            selectionColor: Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.35)
            selectedTextColor: PaletteScope.palette.text
            font.family: "Vazirmatn"
            font.pixelSize: 15
            font.weight: 500
            echoMode: root.obscure && !root.revealed ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            maximumLength: root.filter === null && root.maxLength >= 0 ? root.maxLength : 32767
            cursorDelegate: Rectangle {
                id: caret

                objectName: "caret"
                width: 1.8
                color: PaletteScope.palette.accent
                visible: input.cursorVisible

                // A focused field in a window that is not shown draws no blinks.
                AnimationGate {
                    id: caretGate

                    item: caret
                }

                // Off and on stay within the scene's bounds: no rebuild of every batch of the
                // window twice a blink.
                SequentialAnimation on opacity {
                    running: input.activeFocus && caretGate.shown
                    loops: Animation.Infinite
                    alwaysRunToEnd: false

                    PropertyAction {
                        value: SceneOpacity.full
                    }
                    PauseAnimation {
                        duration: 500
                    }
                    PropertyAction {
                        value: SceneOpacity.trace
                    }
                    PauseAnimation {
                        duration: 500
                    }
                }
            }

            onTextChanged: {
                prior = current;
                current = text;
            }
            onTextEdited: {
                if (root.filter === null)
                    return;
                const edit = root.filter.apply(prior, text, cursorPosition, root.maxLength);
                if (edit.text !== text) {
                    text = edit.text;
                    cursorPosition = edit.cursor;
                }
            }
            onAccepted: {
                root.submitted(text);
                if (root.submitMovesFocus) {
                    const next = nextItemInFocusChain(true);
                    if (next)
                        next.forceActiveFocus();
                }
            }

            AppText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: input.horizontalAlignment
                visible: input.text === "" && !input.preeditText
                text: root.hint
                size: 14
                weight: 400
                lineHeightFactor: 1.2
                color: Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g, PaletteScope.palette.textMuted.b, 0.65)
                elide: Text.ElideRight
            }
        }
        }

        Item {
            id: toggle

            objectName: "revealToggle"
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            visible: root.obscure

            AppIcon {
                id: eye

                anchors.centerIn: parent
                name: root.revealed ? "visibility_off_rounded" : "visibility_rounded"
                size: 20
                color: PaletteScope.palette.textMuted
            }

            NumberAnimation {
                id: pop

                target: eye
                property: "scale"
                from: 0
                to: 1
                duration: 180
            }

            HoverHandler {
                id: toggleHover

                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    root.revealed = !root.revealed;
                    pop.restart();
                }
            }

            HoverTip {
                tipName: "revealTip"
                shown: toggleHover.hovered
                text: root.revealed ? "مخفی کردن رمز" : "نمایش رمز"
            }
        }
    }
}
