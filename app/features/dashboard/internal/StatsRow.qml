import QtQuick
import Korvane.App

// Points, tokens, friends and followers as tiles, two to a row from 640 px on.
Item {
    id: root

    required property DashboardModel page
    readonly property StatsRowModel model: page.createStatsRow(root)

    implicitHeight: panel.implicitHeight

    AsyncPanel {
        id: panel

        width: root.width
        load: root.model.source
        placeholder: Component {
            Row {
                spacing: 14

                Skeleton {
                    width: (root.width - 14) / 2
                    height: 86
                    radius: 22
                }
                Skeleton {
                    width: (root.width - 14) / 2
                    height: 86
                    radius: 22
                }
            }
        }
        builder: Component {
            Flow {
                id: view

                property var value
                property var reload

                readonly property int perRow: DashboardLayout.statTilesPerRow(width)
                readonly property real tileWidth: (width - (perRow - 1) * 14) / perRow

                spacing: 14

                StatTile {
                    width: view.tileWidth
                    label: DashboardTexts.points
                    value: root.model.points
                    icon: "bolt_rounded"
                    color: PaletteScope.palette.accent
                    hint: view.value.rankHint
                }
                StatTile {
                    width: view.tileWidth
                    label: DashboardTexts.tokens
                    value: root.model.tokens
                    icon: "toll_rounded"
                    color: "#FFB84D"
                }
                StatTile {
                    width: view.tileWidth
                    label: DashboardTexts.friends
                    value: view.value.friends
                    icon: "groups_rounded"
                    color: "#34D399"
                }
                StatTile {
                    width: view.tileWidth
                    label: DashboardTexts.followers
                    value: view.value.followers
                    icon: "favorite_rounded"
                    color: "#FF6B9A"
                }
            }
        }
    }
}
