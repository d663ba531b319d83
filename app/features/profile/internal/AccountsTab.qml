import QtQuick
import Korvane.App

// A linked-accounts tab (game accounts or social networks): the linked accounts with a removal
// each, and a card to add one; side by side from a width of 860, else one above the other.
Grid {
    id: tab

    required property ProfilePageModel page
    property bool games: true
    readonly property var p: PaletteScope.palette
    readonly property bool wide: width >= 860
    readonly property real cardWidth: wide ? (width - 18) / 2 : width

    columns: wide ? 2 : 1
    columnSpacing: 18
    rowSpacing: 18

    AccountsTabModel {
        id: accounts

        games: tab.games
        page: tab.page
    }

    SectionCard {
        width: tab.cardWidth
        title: accounts.listTitle
        icon: accounts.listIcon

        Item {
            implicitHeight: accounts.accounts.length > 0 ? rows.implicitHeight : empty.implicitHeight + 28

            AppText {
                id: empty

                y: 14
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: accounts.accounts.length === 0
                text: ProfileTexts.all.noAccounts
                size: 13.5
                weight: 600
                color: tab.p.textMuted
            }
            Column {
                id: rows

                width: parent.width
                visible: accounts.accounts.length > 0
                spacing: 10

                Repeater {
                    model: accounts.accounts

                    Rectangle {
                        id: row

                        required property var modelData
                        readonly property color tint: modelData.known ? modelData.color : tab.p.accent
                        readonly property bool removing: accounts.removingIds.includes(modelData.id)

                        objectName: "accountRow"
                        width: rows.width
                        implicitHeight: content.implicitHeight + 24
                        radius: 16
                        color: tab.p.glass
                        border.width: 1
                        border.color: tab.p.border

                        Row {
                            id: content

                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            spacing: 12

                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.modelData.icon
                                size: 22
                                color: row.tint
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: content.width - 22 - 22 - 2 * content.spacing

                                AppText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    text: row.modelData.label
                                    textFormat: Text.PlainText
                                    size: 12
                                    weight: 700
                                    lineHeightFactor: 1.2
                                    color: tab.p.textMuted
                                }
                                AppText {
                                    width: parent.width
                                    text: row.modelData.handle
                                    textFormat: Text.PlainText
                                    LayoutMirroring.enabled: false
                                    horizontalAlignment: Text.AlignRight
                                    elide: Text.ElideRight
                                    size: 14
                                    weight: 800
                                    lineHeightFactor: 1.4
                                }
                            }
                            Item {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22
                                height: 22

                                SpinnerArc {
                                    anchors.fill: parent
                                    visible: row.removing
                                    color: tab.p.danger
                                    strokeWidth: 2.2

                                    RotationAnimator on rotation {
                                        from: 0
                                        to: 360
                                        duration: 1000
                                        loops: Animation.Infinite
                                        running: row.removing
                                    }
                                }
                                AppIcon {
                                    objectName: "removeAccount"
                                    anchors.fill: parent
                                    visible: !row.removing
                                    name: "delete_outline_rounded"
                                    size: 22
                                    color: tab.p.danger

                                    HoverHandler {
                                        id: removeHover

                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    TapHandler {
                                        onTapped: accounts.remove(row.modelData.id)
                                    }
                                    AppToolTip {
                                        visible: removeHover.hovered
                                        text: ProfileTexts.all.remove
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    SectionCard {
        width: tab.cardWidth
        title: ProfileTexts.all.addCard
        icon: "add_circle_rounded"
        accent: tab.p.success

        Column {
            spacing: 0

            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: accounts.caption
                size: 12.5
                weight: 600
                color: tab.p.textMuted
            }
            Item {
                width: 1
                height: 8
            }
            Flow {
                width: parent.width
                spacing: 8

                Repeater {
                    model: accounts.choices

                    PlatformChoice {
                        required property var modelData

                        label: modelData.label
                        icon: modelData.icon
                        tint: modelData.color
                        selected: accounts.platform === modelData.id
                        onTap: accounts.platform = modelData.id
                    }
                }
            }
            Item {
                width: 1
                height: 16
            }
            AppField {
                objectName: "handleField"
                width: parent.width
                label: accounts.handleLabel
                text: accounts.handle
                icon: "alternate_email_rounded"
                ltr: true
                maxLength: 100
                onTextChanged: accounts.handle = text
                onSubmitted: accounts.add()
            }
            Item {
                width: 1
                height: 16
            }
            PrimaryButton {
                objectName: "addButton"
                width: parent.width
                height: 54
                label: ProfileTexts.all.addAccount
                icon: "add_rounded"
                loading: accounts.busy
                onTap: accounts.add()
            }
        }
    }
}
