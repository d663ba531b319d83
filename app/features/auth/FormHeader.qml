import QtQuick
import Korvane.App

// The title and subtitle at the head of a form, aligned to the start edge.
Column {
    id: root

    property string title
    property string subtitle

    spacing: 6

    AppText {
        width: root.width
        text: root.title
        size: 26
        weight: 900
        lineHeightFactor: 1.3
        wrapMode: Text.Wrap
    }
    AppText {
        width: root.width
        text: root.subtitle
        size: 13.5
        weight: 500
        lineHeightFactor: 1.7
        color: PaletteScope.palette.textMuted
        wrapMode: Text.Wrap
    }
}
