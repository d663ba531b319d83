import QtQuick
import Korvane.App

// One day of the streak's recent days: a glowing ticked circle when visited, a quiet one when
// not, with the day of the month under it.
Column {
    id: root

    property bool visited
    property string label

    spacing: 4
    width: 32

    Item {
        width: 32
        height: 32

        // Faded in as a whole, so that the shadow is painted once.
        CachedShadows {
            anchors.fill: parent
            z: -1
            opacity: root.visited ? 1 : 0
            radius: 16
            shadows: [{
                    "color": Qt.rgba(1, 0.541, 0.239, 0.4),
                    "blur": 10
                }]

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: PaletteScope.palette.glassStrong
            border.width: 1
            border.color: PaletteScope.palette.border
            opacity: root.visited ? 0 : 1

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            opacity: root.visited ? 1 : 0
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: "#FFB84D"
                }
                GradientStop {
                    position: 1
                    color: "#FF6B3D"
                }
            }

            Behavior on opacity {
                NumberAnimation {
                    duration: 500
                }
            }
        }
        AppIcon {
            anchors.centerIn: parent
            name: root.visited ? "check_rounded" : "circle"
            size: root.visited ? 18 : 6
            color: root.visited ? "white" : Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g, PaletteScope.palette.textMuted.b, 0.5)
        }
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        size: 10.5
        weight: 600
        lineHeightFactor: 1.2
        color: PaletteScope.palette.textMuted
    }
}
