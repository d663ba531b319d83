import QtQuick
import Korvane.App

// Stands for a tab that is not built yet.
Rectangle {
    implicitHeight: 180
    radius: 24
    color: PaletteScope.palette.glass
    border.width: 1
    border.color: PaletteScope.palette.border
}
