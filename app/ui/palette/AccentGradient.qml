import QtQuick
import Korvane.App

// The palette's accent gradient: accent at the right-hand edge (where right-to-left reading
// starts) to accent2 at the left-hand edge, across the middle. Use: gradient: AccentGradient {}
Gradient {
    orientation: Gradient.Horizontal

    GradientStop {
        position: 0
        color: PaletteScope.palette.accent2
    }
    GradientStop {
        position: 1
        color: PaletteScope.palette.accent
    }
}
