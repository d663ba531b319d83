import QtQuick
import Korvane.App

// The form's error message. A new message cross-fades in while the box follows its height;
// the same message set again does not switch. Empty shows nothing.
Item {
    id: root

    property string message

    // Two boxes take turns, so the leaving message fades out while the new one fades in.
    property int turn: 0
    readonly property Item shown: turn === 0 ? first : second

    implicitHeight: shown.message === "" ? 0 : shown.implicitHeight + 14
    clip: true

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 260
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }

    onMessageChanged: {
        turn = 1 - turn;
        shown.message = message;
    }
    Component.onCompleted: first.message = message

    BannerBox {
        id: first

        width: root.width
        opacity: root.turn === 0 && message !== "" ? 1 : 0
        tone: PaletteScope.palette.danger
        icon: "error_outline_rounded"
        fillAlpha: 0.12
        borderAlpha: 0.5

        Behavior on opacity {
            NumberAnimation {
                duration: 220
            }
        }
    }
    BannerBox {
        id: second

        width: root.width
        opacity: root.turn === 1 && message !== "" ? 1 : 0
        tone: PaletteScope.palette.danger
        icon: "error_outline_rounded"
        fillAlpha: 0.12
        borderAlpha: 0.5

        Behavior on opacity {
            NumberAnimation {
                duration: 220
            }
        }
    }
}
