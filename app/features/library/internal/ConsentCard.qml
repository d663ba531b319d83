import QtQuick
import Korvane.App

// Asks once for the scan: what the launcher will do with this machine's games, and the button
// that agrees.
SectionCard {
    id: root

    property var texts: ({})

    signal agree

    title: texts.consentTitle
    icon: "sports_esports_rounded"

    Column {
        AppText {
            width: parent.width
            text: root.texts.consentIntro
            size: 13.5
            weight: 700
            color: PaletteScope.palette.textMuted
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 12
        }
        Repeater {
            model: [["search_rounded", 0], ["cloud_upload_rounded", 1], ["visibility_rounded", 2], ["sports_esports_rounded", 3]]

            Row {
                id: point

                required property var modelData

                width: parent.width
                spacing: 10
                bottomPadding: 10

                AppIcon {
                    name: point.modelData[0]
                    size: 18
                    color: PaletteScope.palette.accent
                }
                AppText {
                    width: parent.width - 28
                    text: root.texts.consentPoints[point.modelData[1]]
                    size: 13.5
                    weight: 500
                    wrapMode: Text.Wrap
                }
            }
        }
        Item {
            width: 1
            height: 6
        }
        PrimaryButton {
            // At the start side.
            anchors.left: parent.left
            width: 240
            height: 50
            icon: "radar_rounded"
            label: root.texts.agree
            onTap: root.agree()
        }
    }
}
