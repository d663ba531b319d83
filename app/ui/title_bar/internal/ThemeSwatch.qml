import QtQuick
import Korvane.App

// A 26 px disc previewing one palette: its accent gradient, ringed in its background.
Item {
    id: swatch

    required property var palette

    width: 26
    height: 26

    BoxShadow {
        radius: 13
        color: Qt.rgba(swatch.palette.accent.r, swatch.palette.accent.g, swatch.palette.accent.b, 0.4)
        blur: 8
    }
    RoundedBox {
        anchors.fill: parent
        radius: 13
        gradientStart: Qt.point(width, 0)
        gradientEnd: Qt.point(0, height)
        startColor: swatch.palette.accent
        endColor: swatch.palette.accent2
        borderWidth: 3
        borderColor: swatch.palette.background
    }
}
