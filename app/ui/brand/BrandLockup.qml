import QtQuick
import Korvane.App

// The logo mark beside the two-line word mark, both scaled by `size` (the logo's edge).
Row {
    id: lockup

    property real size: 50

    spacing: 14

    LogoMark {
        anchors.verticalCenter: parent.verticalCenter
        size: lockup.size
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter

        AppText {
            anchors.left: parent.left
            size: 0.42 * lockup.size
            weight: 900
            lineHeightFactor: 1.15
            text: "کوروان گیم"
        }
        AppText {
            anchors.left: parent.left
            size: 0.2 * lockup.size
            weight: 700
            lineHeightFactor: 1.3
            font.letterSpacing: 2.2
            color: PaletteScope.palette.textMuted
            text: "KORVANE GAMES"
        }
    }
}
