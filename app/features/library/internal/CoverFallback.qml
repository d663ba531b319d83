import QtQuick
import Korvane.App

// What a card shows where its cover is not (yet) a picture: a wash from the top right corner
// to the bottom left one, with a spinner while the picture loads, else the title's first letter.
Item {
    id: root

    property string letter
    property bool loading: false
    // The wash's two ends.
    readonly property var ends: [Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.35), PaletteScope.palette.glassStrong]

    RoundedBox {
        anchors.fill: parent
        gradientStart: Qt.point(width, 0)
        gradientEnd: Qt.point(0, height)
        startColor: root.ends[0]
        endColor: root.ends[1]
    }

    SpinnerArc {
        anchors.centerIn: parent
        width: 22
        height: 22
        visible: root.loading
        color: PaletteScope.palette.accent
        strokeWidth: 2

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.loading && root.visible
        }
    }

    AppText {
        anchors.centerIn: parent
        visible: !root.loading
        text: root.letter
        textFormat: Text.PlainText
        size: 54
        weight: 900
        lineHeightFactor: 1.2
        color: Qt.rgba(PaletteScope.palette.text.r, PaletteScope.palette.text.g, PaletteScope.palette.text.b, 0.5)
    }
}
