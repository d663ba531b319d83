import QtQuick
import Korvane.App

// The Steam account linked to the platform account: its library with a sync, or the link of
// one through the system browser. The refresh control reloads the status at any time.
SectionCard {
    id: root

    required property DashboardModel page
    required property ShownSpan span
    readonly property SteamCardModel model: page.createSteamCard(root)
    readonly property var p: PaletteScope.palette

    title: DashboardTexts.steamTitle
    icon: "videogame_asset_rounded"
    accent: "#66C0F4"
    trailing: AppIcon {
        objectName: "steamRefresh"
        name: "refresh_rounded"
        size: 20
        color: root.p.textMuted

        HoverHandler {
            id: refreshHover

            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: root.model.refresh()
        }
        HoverTip {
            shown: refreshHover.hovered
            text: DashboardTexts.steamRefresh
        }
    }

    AsyncPanel {
        load: root.model.source
        reloadKey: root.model.reloadKey
        placeholder: Component {
            Skeleton {
                height: 56
                radius: 16
            }
        }
        builder: Component {
            Item {
                id: view

                property var value
                property var reload

                implicitHeight: view.value.linked ? linkedView.height : linkView.height

                Column {
                    id: linkedView

                    width: view.width
                    visible: view.value.linked

                    SpanSlot {
                        span: root.span

                        Row {
                            width: view.width
                            spacing: 12

                            UserAvatar {
                                id: avatar

                                anchors.verticalCenter: parent.verticalCenter
                                size: 46
                                name: view.value.avatarName
                                imageUrl: view.value.avatarUrl
                                ringStyle: "default"
                                online: true
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - avatar.width - count.width - 2 * parent.spacing

                                // At the start whatever the name's script (a Latin name
                                // would align itself to the left).
                                AppText {
                                    objectName: "steamName"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    text: view.value.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    size: 15
                                    weight: 800
                                    lineHeightFactor: 1.3
                                }
                                AppText {
                                    objectName: "steamLibrary"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    text: view.value.libraryText
                                    size: 12
                                    weight: 600
                                    lineHeightFactor: 1.3
                                    color: view.value.isPublic ? root.p.success : root.p.textMuted
                                }
                            }
                            Column {
                                id: count

                                anchors.verticalCenter: parent.verticalCenter

                                CountUp {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    value: view.value.ownedGamesCount
                                    size: 22
                                    weight: 900
                                    lineHeightFactor: 1.1
                                    color: Contrast.readable("#66C0F4", Contrast.card(root.p), 22, root.p.text)
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: DashboardTexts.games
                                    size: 11
                                    weight: 600
                                    lineHeightFactor: 1.2
                                    color: root.p.textMuted
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 14
                    }
                    SpanSlot {
                        span: root.span

                        GhostButton {
                            objectName: "syncButton"
                            width: view.width
                            height: 42
                            label: DashboardTexts.syncLibrary
                            icon: "sync_rounded"
                            hasAction: !root.model.busy
                            onTap: root.model.sync()
                        }
                    }
                }

                Column {
                    id: linkView

                    width: view.width
                    visible: !view.value.linked

                    SpanSlot {
                        span: root.span

                        AppText {
                            width: view.width
                            text: DashboardTexts.linkSteamHint
                            wrapMode: Text.Wrap
                            size: 13
                            weight: 500
                            lineHeightFactor: 1.8
                            color: root.p.textMuted
                        }
                    }
                    Item {
                        width: 1
                        height: 14
                    }
                    SpanSlot {
                        span: root.span

                        SteamButton {
                            objectName: "linkButton"
                            width: view.width
                            label: DashboardTexts.linkSteam
                            busy: root.model.busy
                            onTap: root.model.connectAccount()
                        }
                    }
                }
            }
        }
    }
}
