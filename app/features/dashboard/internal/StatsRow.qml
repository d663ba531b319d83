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
                readonly property var tiles: [points, tokens, friends, followers]

                // The tallest tile of the row that holds the tile at `index` (the points tile's
                // hint makes it taller).
                function rowHeight(index) {
                    const first = index - index % perRow;
                    let height = 0;
                    for (let i = first; i < Math.min(first + perRow, tiles.length); ++i) {
                        height = Math.max(height, tiles[i].implicitHeight);
                    }
                    return height;
                }

                spacing: 14

                StatTile {
                    id: points

                    objectName: "statTile"
                    width: view.tileWidth
                    height: view.rowHeight(0)
                    label: DashboardTexts.points
                    value: root.model.points
                    icon: "bolt_rounded"
                    color: PaletteScope.palette.accent
                    hint: view.value.rankHint
                }
                StatTile {
                    id: tokens

                    objectName: "statTile"
                    width: view.tileWidth
                    height: view.rowHeight(1)
                    label: DashboardTexts.tokens
                    value: root.model.tokens
                    icon: "toll_rounded"
                    color: "#FFB84D"
                }
                StatTile {
                    id: friends

                    objectName: "statTile"
                    width: view.tileWidth
                    height: view.rowHeight(2)
                    label: DashboardTexts.friends
                    value: view.value.friends
                    icon: "groups_rounded"
                    color: "#34D399"
                }
                StatTile {
                    id: followers

                    objectName: "statTile"
                    width: view.tileWidth
                    height: view.rowHeight(3)
                    label: DashboardTexts.followers
                    value: view.value.followers
                    icon: "favorite_rounded"
                    color: "#FF6B9A"
                }
            }
        }
    }
}
