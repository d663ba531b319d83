import QtQuick
import Korvane.App

// The countdown under a code entry, then a spinner while the code is sent again, then the link.
Item {
    id: root

    property ResendCountdown countdown

    readonly property string phase: countdown ? countdown.phase : "wait"

    implicitWidth: Math.max(wait.implicitWidth, link.implicitWidth)
    implicitHeight: Math.max(wait.implicitHeight, link.implicitHeight)

    AppText {
        id: wait

        anchors.centerIn: parent
        text: root.countdown ? root.countdown.waitText : ""
        size: 12.5
        weight: 600
        color: PaletteScope.palette.textMuted
        opacity: root.phase === "wait" ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 250
            }
        }
    }
    SpinnerArc {
        anchors.centerIn: parent
        width: 16
        height: 16
        color: PaletteScope.palette.accent
        strokeWidth: 2
        opacity: root.phase === "busy" ? 1 : 0
        visible: opacity > 0

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.phase === "busy"
        }
        Behavior on opacity {
            NumberAnimation {
                duration: 250
            }
        }
    }
    LinkText {
        id: link

        anchors.centerIn: parent
        text: AuthTexts.resendLink
        size: 13
        opacity: root.phase === "go" ? 1 : 0
        enabled: root.phase === "go"
        onTap: root.countdown.resend()

        Behavior on opacity {
            NumberAnimation {
                duration: 250
            }
        }
    }
}
