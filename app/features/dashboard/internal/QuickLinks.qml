import QtQuick
import Korvane.App

// Four pages of the platform website, two to a row.
SectionCard {
    id: root

    required property DashboardModel page
    readonly property QuickLinksModel model: page.createQuickLinks(root)

    title: DashboardTexts.quickLinksTitle
    icon: "rocket_launch_rounded"

    Flow {
        id: tiles

        spacing: 10

        Repeater {
            model: root.model.links

            LinkTile {
                required property var modelData
                required property int index

                width: (tiles.width - 10) / 2
                icon: modelData.icon
                label: modelData.label
                onTap: root.model.open(index)
            }
        }
    }
}
