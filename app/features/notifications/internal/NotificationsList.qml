import QtQuick
import QtQuick.Controls
import Korvane.App

// The panel's content: header, then the list (or its placeholder, error or empty view),
// scrolling inside at most 440 px under a header that stays.
Column {
    id: list

    required property NotificationsModel model
    readonly property var p: PaletteScope.palette

    padding: 20
    spacing: 14

    Row {
        spacing: 10

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "notifications_rounded"
            size: 22
            color: list.p.accent
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            weight: 900
            text: list.model.title
        }
    }

    Flickable {
        id: scroller

        objectName: "notificationsScroller"
        width: list.width - 40
        height: Math.min(440, content.implicitHeight)
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
        }

        AsyncPanel {
            id: content

            width: scroller.width
            load: list.model.source
            placeholder: Column {
                Repeater {
                    model: 3

                    // Each 58 high with 12 below it.
                    Item {
                        width: scroller.width
                        height: 70

                        Skeleton {
                            width: parent.width
                            height: 58
                            radius: 16
                            // On the panel's strong glass.
                            behind: Contrast.paint([PaletteScope.palette.glassStrong], Contrast.page(PaletteScope.palette))
                        }
                    }
                }
            }
            builder: Column {
                id: rows

                property var value
                property var reload

                width: scroller.width

                EmptyNotifications {
                    visible: rows.value && rows.value.count === 0
                    width: rows.width
                    text: list.model.emptyText
                }
                Repeater {
                    model: rows.value

                    NotificationRow {
                        width: rows.width
                        notifications: list.model
                    }
                }
            }
        }
    }
}
