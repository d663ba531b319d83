import QtQuick
import Korvane.App

// The security tab: the phone, e-mail and password state, read only, and the way to the
// website's security settings, where they are changed.
SectionCard {
    id: tab

    required property ProfilePageModel page
    readonly property var p: PaletteScope.palette

    title: ProfileTexts.all.securityCard
    icon: "shield_rounded"
    accent: "#34D399"

    // Not a child: the card's children are its content.
    readonly property SecurityTabModel securityModel: SecurityTabModel {
        id: security

        page: tab.page
    }

    Column {
        spacing: 0

        Repeater {
            model: security.items

            Item {
                id: cell

                required property var modelData
                readonly property color tint: modelData.verified ? tab.p.success : tab.p.textMuted

                width: parent.width
                implicitHeight: box.height + 12

                Rectangle {
                    id: box

                    objectName: "securityItem"
                    width: parent.width
                    height: content.implicitHeight + 32
                    radius: 18
                    color: tab.p.glass
                    border.width: 1
                    border.color: cell.modelData.verified ? Qt.rgba(tab.p.success.r, tab.p.success.g, tab.p.success.b, 0.4) : tab.p.border

                    Row {
                        id: content

                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32
                        spacing: 14

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            radius: 14
                            color: Qt.rgba(cell.tint.r, cell.tint.g, cell.tint.b, 0.14)

                            AppIcon {
                                anchors.centerIn: parent
                                name: cell.modelData.icon
                                size: 22
                                color: cell.tint
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: content.width - 44 - pill.width - 2 * content.spacing

                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: cell.modelData.label
                                size: 12.5
                                weight: 700
                                lineHeightFactor: 1.3
                                color: tab.p.textMuted
                            }
                            AppText {
                                width: parent.width
                                text: cell.modelData.value
                                textFormat: Text.PlainText
                                // Left to right and at the left edge, inside the mirrored card.
                                LayoutMirroring.enabled: false
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                                size: 15
                                weight: 800
                                lineHeightFactor: 1.4
                                color: cell.modelData.missing ? tab.p.textMuted : tab.p.text
                            }
                        }
                        Pill {
                            id: pill

                            anchors.verticalCenter: parent.verticalCenter
                            label: cell.modelData.pill
                            icon: cell.modelData.pillIcon
                            color: cell.modelData.verified ? tab.p.success : tab.p.textMuted
                        }
                    }
                }
            }
        }
        Item {
            width: 1
            height: 6
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: ProfileTexts.all.securityNote
            wrapMode: Text.Wrap
            size: 12.5
            weight: 500
            lineHeightFactor: 1.7
            color: tab.p.textMuted
        }
        Item {
            width: 1
            height: 14
        }
        GhostButton {
            objectName: "openSecurity"
            // At the start side: a Column does not mirror its children.
            anchors.left: parent.left
            width: 260
            height: 50
            icon: "open_in_new_rounded"
            label: ProfileTexts.all.openSecurity
            onTap: security.openSettings()
        }
    }
}
