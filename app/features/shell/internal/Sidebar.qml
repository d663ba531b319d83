import QtQuick
import Korvane.App

// The sidebar: brand, navigation with its sliding highlight, website links, version row and
// the user card, in a 264 px glass column at the start edge. A flexible gap parts the upper
// and lower groups; in a window too low for both, all but the user card scrolls instead of
// overlapping.
Item {
    id: sidebar

    required property ShellModel model
    readonly property var p: PaletteScope.palette

    width: 264 + 16

    Rectangle {
        id: box

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.bottomMargin: 16
        anchors.topMargin: 4
        radius: 28
        color: sidebar.p.glass
        border.width: 1
        border.color: sidebar.p.border

        Flickable {
            id: scroller

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: card.top
            anchors.bottomMargin: 12
            contentWidth: width
            contentHeight: Math.max(height, 22 + top.height + lower.height)
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            // Shows that the links and the version row lie below the fold of a low window.
            OverflowScrollBar {
                flickable: scroller
                barName: "sidebarScrollBar"
                topPadding: 22
            }

            Column {
                id: top

                x: 16
                y: 22
                width: box.width - 32

                BrandLockup {
                    size: 36
                }
                Item {
                    width: 1
                    height: 28
                }
                Item {
                    width: parent.width
                    height: 336

                    Rectangle {
                        id: highlight

                        objectName: "highlight"
                        width: parent.width
                        height: 50
                        y: sidebar.model.index * 56
                        radius: 16
                        gradient: AccentGradient {
                        }

                        Behavior on y  {
                            NumberAnimation {
                                duration: 420
                                easing.type: Easing.BezierSpline
                                easing.bezierCurve: Curves.easeOutBack
                            }
                        }

                        CachedShadows {
                            anchors.fill: parent
                            z: -1
                            radius: 16
                            shadows: [{
                                    "color": Qt.alpha(sidebar.p.accent, 0.4),
                                    "offsetY": 6,
                                    "blur": 20
                                }]
                            outsideOnly: true
                        }
                    }
                    Column {
                        id: navigation

                        width: parent.width
                        spacing: 6

                        Repeater {
                            model: sidebar.model.navEntries

                            NavButton {
                                required property var modelData
                                required property int index

                                width: navigation.width
                                entry: modelData
                                selected: index === sidebar.model.index
                                badgeText: sidebar.model.comingSoonText
                                onTapped: sidebar.model.select(index)
                            }
                        }
                    }
                }
            }

            Column {
                id: lower

                x: 16
                y: scroller.contentHeight - height
                width: box.width - 32

                Repeater {
                    model: sidebar.model.links

                    HoverRow {
                        required property var modelData
                        required property int index

                        width: lower.width
                        icon: modelData.icon
                        label: modelData.label
                        trailingIcon: "north_east_rounded"
                        onTapped: sidebar.model.openLink(index)
                    }
                }
                VersionRow {
                    width: parent.width
                    model: sidebar.model
                }
            }
        }

        UserCard {
            id: card

            x: 16
            width: box.width - 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            model: sidebar.model
        }
    }
}
