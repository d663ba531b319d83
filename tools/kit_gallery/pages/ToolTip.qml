import QtQuick
import Korvane.App

// The application's tooltip, shown at once.
Item {
    implicitWidth: 320
    implicitHeight: 110

    Rectangle {
        id: anchorBox

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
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
}
