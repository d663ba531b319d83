import QtQuick
import Korvane.App

// Glass panels over a striped backdrop: blurred, solid, strong with a glow; and a bare outer
// shadow around a transparent box.
Item {
    implicitWidth: 980
    implicitHeight: 330

    Item {
        id: stripes

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: PaletteScope.palette.background
        }
        Repeater {
            model: 24

            Rectangle {
                required property int index

                x: index * 42
                width: 18
                height: parent.height
                color: index % 3 === 0 ? PaletteScope.palette.accent : index % 3 === 1 ? PaletteScope.palette.glow1 : PaletteScope.palette.glow2
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 40

        GlassPanel {
            backdrop: stripes
            radius: 24
            padding: 22

            AppText {
                text: "پنل شیشه‌ای\nبا تاری پشت"
                size: 16
                weight: 700
            }
        }
        GlassPanel {
            backdrop: stripes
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
            backdrop: stripes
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
