import QtQuick
import Korvane.App

// The application's tooltip, shown at once, and beside it the one made at the first hover.
Item {
    implicitWidth: 320
    implicitHeight: 110

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 40

        Rectangle {
            width: 120
            height: 40
            radius: 12
            color: PaletteScope.palette.glassStrong
            border.color: PaletteScope.palette.border

            AppToolTip {
                visible: true
                text: "نمایش رمز"
            }
        }
        Rectangle {
            width: 120
            height: 40
            radius: 12
            color: PaletteScope.palette.glassStrong
            border.color: PaletteScope.palette.border

            HoverHandler {
                id: hover
            }
            HoverTip {
                shown: hover.hovered
                text: "مخفی کردن رمز"
            }
        }
    }
}
