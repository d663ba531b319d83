import QtQuick
import Korvane.App

// The motion effects: a sweeping gradient headline, a pulse, a staggered entrance, a shake.
Column {
    spacing: 24

    AnimatedGradientText {
        size: 34
        weight: 900
        text: "به کوروان خوش آمدی"
    }

    Row {
        spacing: 24

        Pulse {
            minOpacity: 0.4
            LogoMark {
                size: 64
            }
        }

        Repeater {
            model: 3
            delegate: Reveal {
                required property int index

                delay: index * 90
                offset: Qt.point(0, 28)
                Rectangle {
                    width: 90
                    height: 64
                    radius: 16
                    color: PaletteScope.palette.glassStrong
                    border.color: PaletteScope.palette.border
                }
            }
        }

        Shake {
            id: shake

            Rectangle {
                width: 140
                height: 64
                radius: 16
                gradient: AccentGradient {}

                AppText {
                    anchors.centerIn: parent
                    size: 14
                    weight: 700
                    color: PaletteScope.palette.onAccent
                    text: "تکان"
                }
                TapHandler {
                    onTapped: shake.trigger += 1
                }
            }
        }
    }
}
