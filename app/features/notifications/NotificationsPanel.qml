import QtQuick
import QtQuick.Controls
import Korvane.App

// The bell's panel: a modal card near the top-left corner over the whole window, title bar
// included. Each opening gets a new model from the shell, which loads anew.
Popup {
    id: popup

    required property ShellModel shell
    property NotificationsModel model: null
    // The way out runs easeIn backwards: the curve turned half round, animated forwards.
    readonly property var exitCurve: {
        const c = Curves.easeIn;
        return [1 - c[2], 1 - c[3], 1 - c[0], 1 - c[1], 1, 1];
    }

    function show() {
        model = shell.openNotifications();
        open();
    }

    parent: Overlay.overlay
    x: 20
    y: 96
    width: 410
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    transformOrigin: Popup.TopLeft
    // Items that arrive while the panel leaves are never seen: they are not marked seen.
    onAboutToHide: {
        if (model) {
            model.close();
        }
    }
    // The content goes with the panel's exit, before its model does.
    onClosed: shell.closeNotifications()

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.28)
        Accessible.role: Accessible.Button
        Accessible.name: popup.model ? popup.model.closeText : ""
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 320
        }
        NumberAnimation {
            property: "scale"
            from: 0.92
            to: 1
            duration: 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutBack
        }
        NumberAnimation {
            property: "y"
            from: 96 - 0.04 * popup.height
            to: 96
            duration: 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutBack
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 320
        }
        NumberAnimation {
            property: "scale"
            from: 1
            to: 0.92
            duration: 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: popup.exitCurve
        }
        NumberAnimation {
            property: "y"
            from: 96
            to: 96 - 0.04 * popup.height
            duration: 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: popup.exitCurve
        }
    }

    background: Item {
    }

    contentItem: GlassPanel {
        // The overlay lies outside the mirrored view: the panel mirrors itself.
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        radius: 26
        blur: 26
        strong: true
        glowColor: PaletteScope.palette.accent

        Loader {
            active: popup.visible && popup.model !== null
            width: 410

            sourceComponent: NotificationsList {
                model: popup.model
            }
        }
    }
}
