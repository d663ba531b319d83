import QtQuick
import Korvane.App

// One feature of the sign-in hero: its badge, title and text. Shown, it comes in sliding up
// from a quarter of its height; no longer shown, it fades out in place, beneath the next one.
// It never leaves the scene: hidden, it rests at a trace, and shown, just under full opacity.
Item {
    id: card

    property var feature
    property bool shown: false
    // 0 hidden, 1 shown; eased on the way in, linear on the way out.
    property real presence: 0

    implicitHeight: Math.max(54, texts.implicitHeight)
    height: implicitHeight
    z: shown ? 1 : 0
    opacity: Math.min(0.999, Math.max(0.0015, presence))
    transform: Translate {
        y: card.height * 0.25 * (1 - card.presence)
    }

    onShownChanged: {
        if (shown) {
            leaving.stop();
            entering.start();
        } else {
            entering.stop();
            leaving.duration = 520 * presence;
            leaving.start();
        }
    }
    Component.onCompleted: {
        if (shown) {
            entering.start();
        }
    }

    NumberAnimation {
        id: entering

        target: card
        property: "presence"
        to: 1
        duration: 520
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Curves.easeOutCubic
    }
    NumberAnimation {
        id: leaving

        target: card
        property: "presence"
        to: 0
    }

    Rectangle {
        id: badge

        anchors.left: parent.left
        anchors.top: parent.top
        width: 54
        height: 54
        radius: 18
        gradient: AccentGradient {}

        CachedShadows {
            anchors.fill: parent
            z: -1
            radius: 18
            shadows: [{
                    "color": Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.4),
                    "blur": 22
                }]
        }
        AppIcon {
            anchors.centerIn: parent
            name: card.feature.icon
            size: 28
            color: PaletteScope.palette.onAccent
        }
    }
    Column {
        id: texts

        anchors.left: badge.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        spacing: 4

        AppText {
            width: parent.width
            text: card.feature.title
            size: 18
            weight: 800
        }
        AppText {
            width: parent.width
            text: card.feature.text
            wrapMode: Text.Wrap
            size: 13.5
            weight: 500
            lineHeightFactor: 1.8
            color: PaletteScope.palette.textMuted
        }
    }
}
