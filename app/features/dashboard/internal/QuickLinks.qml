import QtQuick
import Korvane.App

// Four pages of the platform website, two to a row.
SectionCard {
    id: root

    required property DashboardModel page
    required property ShownSpan span
    readonly property QuickLinksModel model: page.createQuickLinks(root)

    title: DashboardTexts.quickLinksTitle
    icon: "rocket_launch_rounded"

    Flow {
        id: tiles

        spacing: 10

        Repeater {
            model: root.model.links

            SpanSlot {
                id: link

                required property var modelData
                required property int index

                span: root.span

                LinkTile {
                    width: (tiles.width - 10) / 2
                    icon: link.modelData.icon
                    label: link.modelData.label
                    onTap: root.model.open(link.index)
                }
            }
        }
    }
}
