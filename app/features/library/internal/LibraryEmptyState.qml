import QtQuick
import Korvane.App

// An empty library or an empty search: an icon, a title and a line of help, centred.
Column {
    id: root

    property string icon
    property string title
    property string text

    topPadding: 40
    bottomPadding: 40
    spacing: 0

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: root.icon
        size: 52
        color: Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g, PaletteScope.palette.textMuted.b, 0.6)
    }
    Item {
        width: 1
        height: 14
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.title
        size: 17
        weight: 800
    }
    Item {
        width: 1
        height: 6
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(420, root.width)
        text: root.text
        size: 13.5
        weight: 500
        color: PaletteScope.palette.textMuted
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
