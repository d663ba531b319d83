import QtQuick
import Korvane.App

// The pending Steam account's picture in a ring of the accent gradient; its initial on a
// surface-coloured disc when there is no picture or it does not load.
Item {
    id: root

    property string imageUrl
    property string initial

    implicitWidth: 62
    implicitHeight: 62

    OuterShadow {
        anchors.fill: parent
        radius: 31
        shadows: {
            const a = PaletteScope.palette.accent;
            return [{
                    "color": Qt.rgba(a.r, a.g, a.b, 0.4),
                    "blur": 20
                }];
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 31
        gradient: AccentGradient {}
    }
    Rectangle {
        id: fallback

        anchors.fill: parent
        anchors.margins: 2.5
        radius: width / 2
        color: PaletteScope.palette.surface
        visible: picture.status !== Image.Ready

        AppText {
            anchors.centerIn: parent
            text: root.initial
            textFormat: Text.PlainText
            size: 24
            weight: 900
            color: PaletteScope.palette.text
        }
    }
    Image {
        id: picture

        anchors.fill: fallback
        source: root.imageUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        visible: false
    }
    RoundedCut {
        anchors.fill: fallback
        visible: picture.status === Image.Ready
        behind: picture
        radius: width / 2
    }
}
