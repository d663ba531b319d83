import QtQuick
import QtQuick.Controls.Basic as Controls
import Korvane.App

// The application's tooltip: a box of radius 10, dark (0xFF1B2433) in a dark palette and the
// text colour in a light one, with 12 px text at weight 600. Use it as a child of the item it
// explains: AppToolTip { visible: hover.hovered; text: "..." }
Controls.ToolTip {
    id: tip

    readonly property var current: PaletteScope.palette

    padding: 8
    topPadding: 4
    bottomPadding: 4

    contentItem: AppText {
        size: 12
        weight: 600
        color: tip.current.isDark ? tip.current.text : "#FFFFFF"
        text: tip.text
        textFormat: Text.PlainText
    }

    background: Rectangle {
        radius: 10
        color: tip.current.isDark ? "#1B2433" : tip.current.text
    }
}
