import QtQuick
import Korvane.App

// A confetti burst over a page; it plays once when shown and again on every tap.
Item {
    readonly property int shotDelay: 700

    implicitWidth: 900
    implicitHeight: 560

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: PaletteScope.palette.glass
        border.color: PaletteScope.palette.border

        AppText {
            anchors.centerIn: parent
            text: "برای جشن دوباره بزنید"
            size: 16
            weight: 700
            color: PaletteScope.palette.textMuted
        }

        TapHandler {
            onTapped: burst.trigger++
        }
    }

    ConfettiBurst {
        id: burst
    }

    Timer {
        interval: 100
        running: true
        onTriggered: burst.trigger++
    }
}
