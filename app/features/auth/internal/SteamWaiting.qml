import QtQuick
import Korvane.App

// Asks the user to finish the Steam sign-in in the browser, with a way back.
Column {
    id: root

    signal cancel

    Item {
        width: 1
        height: 14
    }
    Pulse {
        anchors.horizontalCenter: parent.horizontalCenter
        minOpacity: 0.55

        Item {
            width: 92
            height: 92

            Rectangle {
                anchors.fill: parent
                radius: 46
                border.width: 2
                border.color: Qt.rgba(0x66 / 255, 0xC0 / 255, 0xF4 / 255, 0.6)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: "#1B2838"
                    }
                    GradientStop {
                        position: 1
                        color: "#2A475E"
                    }
                }

                CachedShadows {
                    anchors.fill: parent
                    z: -1
                    radius: 46
                    shadows: [{
                            "color": Qt.rgba(0x66 / 255, 0xC0 / 255, 0xF4 / 255, 0.4),
                            "blur": 36
                        }]
                }
                SteamMark {
                    anchors.centerIn: parent
                    size: 46
                    color: "#C7D5E0"
                }
            }
        }
    }
    Item {
        width: 1
        height: 24
    }
    AppText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: AuthTexts.waitingTitle
        size: 20
        weight: 900
    }
    Item {
        width: 1
        height: 10
    }
    AppText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: AuthTexts.waitingLine1 + "\n" + AuthTexts.waitingLine2
        size: 13.5
        weight: 500
        lineHeightFactor: 1.9
        color: PaletteScope.palette.textMuted
    }
    Item {
        width: 1
        height: 26
    }
    GhostButton {
        width: root.width
        label: AuthTexts.cancel
        icon: "close_rounded"
        height: 50
        onTap: root.cancel()
    }
}
