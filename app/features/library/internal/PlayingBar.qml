import QtQuick
import Korvane.App

// The game being played, with the button that ends its tracking.
GlassPanel {
    id: root

    property string text
    property string stopLabel

    signal stop

    radius: 20
    blur: 26
    solid: true
    borderColor: Qt.rgba(PaletteScope.palette.success.r, PaletteScope.palette.success.g, PaletteScope.palette.success.b, 0.5)
    leftPadding: 18
    rightPadding: 18
    topPadding: 12
    bottomPadding: 12

    Row {
        width: root.availableWidth
        spacing: 12

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: PaletteScope.palette.success

            CachedShadows {
                anchors.fill: parent
                z: -1
                radius: 5
                shadows: [{
                        "color": Qt.rgba(PaletteScope.palette.success.r, PaletteScope.palette.success.g, PaletteScope.palette.success.b, 0.7),
                        "blur": 10
                    }]
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 10 - 150 - 2 * parent.spacing
            text: root.text
            textFormat: Text.PlainText
            size: 14
            weight: 700
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
        GhostButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 38
            icon: "stop_rounded"
            label: root.stopLabel
            onTap: root.stop()
        }
    }
}
