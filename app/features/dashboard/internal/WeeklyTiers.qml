import QtQuick
import Korvane.App

// The week's visits and its reward tiers, reached or still locked, in equal cells.
Rectangle {
    id: root

    property var missions

    readonly property var p: PaletteScope.palette

    height: column.height + 28
    radius: 18
    color: p.glass
    border.width: 1
    border.color: p.border

    Column {
        id: column

        x: 14
        y: 14
        width: root.width - 28

        AppText {
            width: parent.width
            text: root.missions.weekText
            size: 13
            weight: 800
        }
        Item {
            width: 1
            height: 10
        }
        Row {
            id: cells

            readonly property int count: root.missions.tiers.length

            width: column.width
            spacing: 8

            Repeater {
                model: root.missions.tiers

                Rectangle {
                    required property var modelData

                    // Each cell has its gap on its end side, the last one too.
                    width: (cells.width - cells.count * 8) / cells.count
                    height: cell.height + 20
                    radius: 14
                    color: modelData.reached ? Qt.rgba(root.p.success.r, root.p.success.g, root.p.success.b, 0.14) : root.p.glassStrong
                    border.width: 1
                    border.color: modelData.reached ? Qt.rgba(root.p.success.r, root.p.success.g, root.p.success.b, 0.5) : root.p.border

                    Column {
                        id: cell

                        anchors.centerIn: parent
                        spacing: 0

                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: modelData.reached ? "check_circle_rounded" : "lock_clock_rounded"
                            size: 20
                            color: modelData.reached ? root.p.success : root.p.textMuted
                        }
                        Item {
                            width: 1
                            height: 4
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.daysText
                            size: 12
                            weight: 800
                            lineHeightFactor: 1.3
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.rewardText
                            size: 11
                            weight: 600
                            lineHeightFactor: 1.3
                            color: root.p.textMuted
                        }
                    }
                }
            }
        }
    }
}
