import QtQuick
import Korvane.App

// Glass panels over the animated backdrop: frosted (its field shows through), solid, strong with
// a glow; and a bare outer shadow around a transparent box.
Item {
    implicitWidth: 980
    implicitHeight: 330

    AnimatedBackdrop {
        id: field

        anchors.fill: parent
    }

    Row {
        anchors.centerIn: parent
        spacing: 40

        GlassPanel {
            backdrop: field.glassSource
            radius: 24
            padding: 22

            AppText {
                text: "پنل شیشه‌ای\nبا تاری پشت"
                size: 16
                weight: 700
            }
        }
        GlassPanel {
            backdrop: field.glassSource
            radius: 24
            padding: 22
            solid: true

            AppText {
                text: "پنل یکدست\nبدون تاری"
                size: 16
                weight: 700
            }
        }
        GlassPanel {
            backdrop: field.glassSource
            radius: 24
            padding: 22
            strong: true
            glowColor: PaletteScope.palette.accent
            borderColor: PaletteScope.palette.accent

            AppText {
                text: "پررنگ\nبا درخشش"
                size: 16
                weight: 700
            }
        }
        OuterShadow {
            width: 150
            height: 96
            radius: 20
            shadows: [{
                    "color": "#CC000000",
                    "offsetY": 12,
                    "blur": 30
                }]
        }
    }
}
