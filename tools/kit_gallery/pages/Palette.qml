import QtQuick
import Korvane.App

// The current palette: identity, every colour, the accent gradient.
Column {
    spacing: 14

    AppText {
        size: 22
        weight: 800
        text: PaletteScope.palette.name
    }
    AppText {
        size: 14
        color: PaletteScope.palette.textMuted
        text: PaletteScope.palette.tagline
    }

    Grid {
        columns: 7
        spacing: 10

        Repeater {
            model: ["background", "surface", "glass", "glassStrong", "border", "text", "textMuted", "accent", "accent2", "onAccent", "glow1", "glow2", "danger", "success"]
            delegate: Column {
                required property string modelData

                spacing: 4

                Rectangle {
                    width: 96
                    height: 56
                    radius: 12
                    color: PaletteScope.palette[parent.modelData]
                    border.width: 1
                    border.color: PaletteScope.palette.border
                }
                AppText {
                    size: 11
                    color: PaletteScope.palette.textMuted
                    text: parent.modelData
                }
            }
        }
    }

    Rectangle {
        width: 400
        height: 44
        radius: 22
        gradient: AccentGradient {}

        AppText {
            anchors.centerIn: parent
            size: 14
            weight: 700
            color: PaletteScope.palette.onAccent
            text: "کوروان"
        }
    }
}
