import QtQuick
import Korvane.App

// The token balance: a shimmering placeholder until the wallet has loaded, then counting up.
Rectangle {
    id: chip

    property var count
    property string label
    readonly property bool loaded: count !== undefined && count !== null

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 40
    radius: 14
    border.width: 1
    border.color: Qt.rgba(0xFF / 255, 0xC8 / 255, 0x57 / 255, 0.5)
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: Qt.rgba(0xFF / 255, 0xD1 / 255, 0x66 / 255, 0.22)
        }
        GradientStop {
            position: 1
            color: Qt.rgba(0xFF / 255, 0x9F / 255, 0x43 / 255, 0.12)
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "toll_rounded"
            size: 20
            color: "#FFC857"
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: chip.loaded ? counter.item.implicitWidth + 5 : 36 + 5
            height: 24

            Skeleton {
                objectName: "tokenSkeleton"
                visible: !chip.loaded
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 14
                radius: 10
            }
            Loader {
                id: counter

                anchors.verticalCenter: parent.verticalCenter
                active: chip.loaded
                sourceComponent: CountUp {
                    value: chip.count
                    size: 15
                    weight: 900
                    lineHeightFactor: 1.2
                    duration: 1100
                }
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            weight: 600
            color: PaletteScope.palette.textMuted
            text: chip.label
        }
    }
}
