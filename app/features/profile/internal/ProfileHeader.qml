import QtQuick
import Korvane.App

// The header card: the banner (image or painted), the avatar overlapping its lower edge, the
// name, user name and tier, the four counters, and the edit and website buttons.
Item {
    id: header

    required property ProfilePageModel model
    readonly property var p: PaletteScope.palette

    signal edit

    implicitHeight: card.height

    OuterShadow {
        anchors.fill: card
        radius: 28
        shadows: [
            {
                "color": Qt.rgba(header.p.accent.r, header.p.accent.g, header.p.accent.b, 0.2),
                "offsetY": 18,
                "blur": 44,
                "spread": -8
            }
        ]
    }

    Rectangle {
        id: card

        width: header.width
        height: banner.height + body.height + 22
        radius: 28
        color: header.p.glass
        border.width: 1
        border.color: header.p.border

        BannerView {
            id: banner

            objectName: "banner"
            width: card.width
            height: 190
            source: header.model.bannerUrl
            topRadius: 28

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "transparent"
                    }
                    GradientStop {
                        readonly property color shade: header.p.isDark ? "black" : header.p.background

                        position: 1
                        color: Qt.rgba(shade.r, shade.g, shade.b, 0.55)
                    }
                }
            }
        }

        Row {
            id: body

            anchors.top: banner.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 26
            anchors.rightMargin: 26
            spacing: 0

            UserAvatar {
                id: avatar

                objectName: "avatar"
                name: header.model.name
                imageUrl: header.model.avatarUrl
                size: 104
                ringStyle: header.model.ringStyle
                online: header.model.isOnline
                verified: header.model.isVerified
                ring: true
                // Overlaps the banner's lower edge without moving anything else.
                transform: Translate {
                    y: -46
                }
            }
            Item {
                width: 20
                height: 1
            }
            Column {
                id: details

                width: body.width - avatar.width - 20 - 14 - buttons.width
                topPadding: 14
                spacing: 0

                AppText {
                    objectName: "name"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: header.model.name
                    textFormat: Text.PlainText
                    size: 28
                    weight: 900
                    lineHeightFactor: 1.3
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Item {
                    width: 1
                    height: 2
                }
                Row {
                    objectName: "handleRow"
                    // At the start edge, under the name: a Column does not mirror its children.
                    anchors.left: parent.left
                    spacing: 10

                    AppText {
                        objectName: "handle"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: header.model.username !== ""
                        text: "@" + header.model.username
                        textFormat: Text.PlainText
                        LayoutMirroring.enabled: false
                        size: 13.5
                        weight: 600
                        lineHeightFactor: 1.3
                        color: header.p.textMuted
                    }
                    Pill {
                        objectName: "tierPill"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: header.model.hasScore
                        label: header.model.tierPill
                        icon: "workspace_premium_rounded"
                        color: Kit.tierColors(header.model.tierId, header.p.accent, header.p.accent2)[0]
                        behind: Contrast.card(header.p)
                    }
                }
                Item {
                    width: 1
                    height: 14
                }
                // 22 between counters, 8 between runs: each counter keeps 14 of the gap itself.
                Flow {
                    width: parent.width + 14
                    spacing: 8

                    HeaderStat {
                        value: header.model.followersCount
                        label: ProfileTexts.all.followers
                    }
                    HeaderStat {
                        value: header.model.followingCount
                        label: ProfileTexts.all.following
                    }
                    HeaderStat {
                        value: header.model.friendCount
                        label: ProfileTexts.all.friends
                    }
                    HeaderStat {
                        value: header.model.totalPoints
                        label: ProfileTexts.all.points
                    }
                }
            }
            Item {
                width: 14
                height: 1
            }
            Column {
                id: buttons

                topPadding: 16
                spacing: 10

                PrimaryButton {
                    width: 170
                    height: 44
                    label: ProfileTexts.all.editProfile
                    icon: "edit_rounded"
                    onTap: header.edit()
                }
                GhostButton {
                    objectName: "showOnSite"
                    width: 170
                    height: 42
                    label: ProfileTexts.all.showOnSite
                    icon: "open_in_new_rounded"
                    hasAction: header.model.canOpenPublic
                    onTap: header.model.openPublicProfile()
                }
            }
        }
    }
}
