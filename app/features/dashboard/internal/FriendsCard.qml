import QtQuick
import Korvane.App

// The incoming friend requests with accept and reject, and a sideways strip of friends.
SectionCard {
    id: root

    required property DashboardModel page
    required property ShownSpan span
    readonly property FriendsCardModel model: page.createFriendsCard(root)

    title: DashboardTexts.friendsTitle
    icon: "groups_rounded"
    accent: "#34D399"

    AsyncPanel {
        load: root.model.source
        placeholder: Component {
            Column {
                spacing: 10

                Skeleton {
                    height: 54
                    radius: 16
                }
                Skeleton {
                    height: 54
                    radius: 16
                }
            }
        }
        builder: Component {
            Column {
                id: view

                property var value
                property var reload

                readonly property var p: PaletteScope.palette

                Column {
                    width: view.width
                    visible: view.value.requestsHeading !== ""

                    AppText {
                        width: parent.width
                        text: view.value.requestsHeading
                        size: 12.5
                        weight: 800
                        color: view.p.textMuted
                    }
                    Item {
                        width: 1
                        height: 8
                    }
                    Repeater {
                        model: view.value.requests

                        SpanSlot {
                            id: asker

                            required property var modelData

                            span: root.span

                            RequestRow {
                                width: view.width
                                request: asker.modelData
                                busy: root.model.busyIds.indexOf(asker.modelData.id) >= 0
                                onAccept: root.model.accept(asker.modelData.id)
                                onReject: root.model.reject(asker.modelData.id)
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 8
                    }
                }

                // Without friends: the sentence, or an empty line when requests are shown.
                AppText {
                    width: view.width
                    visible: view.value.friendsHeading === ""
                    text: view.value.emptyText
                    wrapMode: Text.Wrap
                    size: 13
                    weight: 600
                    color: view.p.textMuted
                }

                Column {
                    width: view.width
                    visible: view.value.friendsHeading !== ""

                    AppText {
                        objectName: "friendsHeading"
                        width: parent.width
                        text: view.value.friendsHeading
                        size: 12.5
                        weight: 800
                        color: view.p.textMuted
                    }
                    Item {
                        width: 1
                        height: 10
                    }
                    // The strip clips what scrolls out of it 12 px beyond its box, into the
                    // card's inset, so that the avatars' glow is not cut at its edges.
                    Item {
                        width: view.width
                        height: 72

                        ListView {
                            anchors.fill: parent
                            anchors.margins: -12
                            leftMargin: 12
                            rightMargin: 12
                            topMargin: 12
                            orientation: ListView.Horizontal
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: view.value.friends

                            delegate: Item {
                                id: chip

                                required property var modelData

                                // The gap follows each friend, on its end side.
                                width: 54 + 12
                                height: 72

                                Column {
                                    objectName: "friend"
                                    anchors.left: parent.left
                                    width: 54
                                    spacing: 3

                                    UserAvatar {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        size: 42
                                        name: chip.modelData.name
                                        imageUrl: chip.modelData.avatarUrl
                                        ringStyle: "default"
                                        ring: true
                                    }
                                    AppText {
                                        width: 54
                                        horizontalAlignment: Text.AlignHCenter
                                        text: chip.modelData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        size: 10.5
                                        weight: 600
                                        lineHeightFactor: 1.2
                                        color: view.p.textMuted
                                    }
                                }
                                HoverHandler {
                                    id: chipHover
                                }
                                HoverTip {
                                    shown: chipHover.hovered
                                    text: chip.modelData.name
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
