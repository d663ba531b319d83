import QtQuick
import Korvane.App

// The overview: about me, social networks, game accounts, and points and tier; two columns
// from a width of 860, else one, each card entering a little after the one before it.
Item {
    id: tab

    required property ProfilePageModel page
    readonly property var p: PaletteScope.palette
    readonly property bool wide: width >= 860

    implicitHeight: layout.item ? layout.item.implicitHeight : 0

    OverviewTabModel {
        id: overview

        page: tab.page
    }

    Loader {
        id: layout

        width: tab.width
        sourceComponent: tab.wide ? twoColumns : oneColumn
    }

    Component {
        id: oneColumn

        CardColumn {
            width: tab.width
            cards: [aboutCard, socialCard, gamesCard, tierCard]
        }
    }
    Component {
        id: twoColumns

        Row {
            spacing: 18

            CardColumn {
                width: (tab.width - 18) / 2
                cards: [aboutCard, socialCard]
            }
            CardColumn {
                width: (tab.width - 18) / 2
                cards: [gamesCard, tierCard]
                start: 1
            }
        }
    }

    component CardColumn: Column {
        id: cardColumn

        property var cards: []
        property int start: 0

        Repeater {
            model: cardColumn.cards

            Item {
                id: cell

                required property int index
                required property Component modelData

                width: cardColumn.width
                implicitHeight: reveal.implicitHeight + 18

                Reveal {
                    id: reveal

                    width: cell.width
                    delay: (cardColumn.start + cell.index) * 80

                    Loader {
                        width: cell.width
                        sourceComponent: cell.modelData
                    }
                }
            }
        }
    }

    Component {
        id: aboutCard

        SectionCard {
            title: ProfileTexts.all.aboutMe
            icon: "location_history_rounded"
            trailing: AppIcon {
                objectName: "editIcon"
                name: "edit_rounded"
                size: 18
                color: tab.p.textMuted

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: tab.page.selectTab(1)
                }
            }

            Column {
                spacing: 16

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: overview.bio !== "" ? overview.bio : ProfileTexts.all.noBio
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    size: 14
                    weight: 500
                    lineHeightFactor: 1.9
                    color: overview.bio !== "" ? tab.p.text : tab.p.textMuted
                }
                Flow {
                    width: parent.width
                    spacing: 10

                    Pill {
                        visible: overview.membership !== ""
                        label: overview.membership
                        color: tab.p.textMuted
                        icon: "cake_rounded"
                    }
                    Pill {
                        label: tab.page.isOnline ? ProfileTexts.all.online : ProfileTexts.all.offline
                        color: tab.page.isOnline ? tab.p.success : tab.p.textMuted
                        icon: "circle"
                    }
                    Pill {
                        visible: tab.page.isVerified
                        label: ProfileTexts.all.verified
                        color: tab.p.accent
                        icon: "verified_rounded"
                    }
                }
            }
        }
    }
    Component {
        id: socialCard

        AccountsCard {
            title: ProfileTexts.all.socialCard
            icon: "share_rounded"
            accent: "#FF6B9A"
            accounts: overview.socialAccounts
            emptyText: ProfileTexts.all.noSocial
        }
    }
    Component {
        id: gamesCard

        AccountsCard {
            title: ProfileTexts.all.gamesCard
            icon: "sports_esports_rounded"
            accent: "#66C0F4"
            accounts: overview.gameAccounts
            emptyText: ProfileTexts.all.noGames
        }
    }

    component AccountsCard: SectionCard {
        id: accountsCard

        property var accounts: []
        property string emptyText

        Item {
            implicitHeight: accountsCard.accounts.length > 0 ? chips.implicitHeight : empty.implicitHeight

            Flow {
                id: chips

                width: parent.width
                visible: accountsCard.accounts.length > 0
                spacing: 10

                Repeater {
                    model: accountsCard.accounts

                    AccountChip {
                        required property var modelData

                        account: modelData
                    }
                }
            }
            AppText {
                id: empty

                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: accountsCard.accounts.length === 0
                text: accountsCard.emptyText
                size: 13.5
                weight: 600
                color: tab.p.textMuted
            }
        }
    }

    Component {
        id: tierCard

        SectionCard {
            objectName: "tierCard"
            title: ProfileTexts.all.tierCard
            icon: "workspace_premium_rounded"
            accent: "#FFC857"

            AsyncPanel {
                load: overview.score
                placeholder: Component {
                    Skeleton {
                        height: 80
                        radius: 16
                    }
                }
                builder: Component {
                    Row {
                        id: tier

                        property var value
                        property var reload

                        spacing: 14

                        UserAvatar {
                            id: tierAvatar

                            anchors.verticalCenter: parent.verticalCenter
                            name: tab.page.name
                            imageUrl: tab.page.avatarUrl
                            size: 48
                            ringStyle: tier.value ? tier.value.tierId : "default"
                            ring: true
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: tier.width - tierAvatar.width - tier.spacing
                            spacing: 0

                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: tier.value ? tier.value.title : ""
                                textFormat: Text.PlainText
                                size: 15
                                weight: 800
                            }
                            Item {
                                width: 1
                                height: 6
                            }
                            AnimatedBar {
                                width: parent.width
                                height: 9
                                value: tier.value ? tier.value.progress : 0
                                colors: Kit.tierColors(tier.value ? tier.value.tierId : null, tab.p.accent, tab.p.accent2)
                                duration: 1000
                            }
                            Item {
                                width: 1
                                height: 5
                            }
                            AppText {
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                text: tier.value ? tier.value.next : ""
                                textFormat: Text.PlainText
                                size: 11.5
                                weight: 600
                                color: tab.p.textMuted
                            }
                        }
                    }
                }
            }
        }
    }
}
