import QtQuick
import Korvane.App

// A standing notice above a form, in the accent colour.
Item {
    id: root

    property string text
    property string icon

    implicitHeight: box.implicitHeight + 14

    BannerBox {
        id: box

        width: root.width
        message: root.text
        icon: root.icon
        tone: PaletteScope.palette.accent
        textColor: PaletteScope.palette.text
        fillAlpha: 0.1
        borderAlpha: 0.4
    }
}
