import QtQuick
import Korvane.App

// Confetti over a page: each rise of `trigger` to a value above 0 throws one burst. Fills its
// parent and never takes the pointer.
ConfettiCanvas {
    anchors.fill: parent
    accent: PaletteScope.palette.accent
    accent2: PaletteScope.palette.accent2
}
