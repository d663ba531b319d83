import QtQuick
import Korvane.App

// The sidebar: brand, navigation with its sliding highlight, website links, version row and
// the user card, in a 264 px glass column at the start edge. A flexible gap parts the upper
// and lower groups. In a low window it takes a compact form (smaller vertical gaps and rows,
// the same order and widths), so that all of it shows down to the window's minimum height;
// lower still, all but the user card scrolls instead of overlapping.
Item {
    id: sidebar

    required property ShellModel model
    readonly property var p: PaletteScope.palette
    // Below this height the full sizes no longer fit (a window lower than 760).
    readonly property bool compact: height < 716
    readonly property real topPadding: compact ? 16 : 22
    readonly property real navHeight: compact ? 46 : 50
    readonly property real navPitch: navHeight + (compact ? 4 : 6)

    width: 264 + 16

    Rectangle {
        id: box

        objectName: "sidebarBox"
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
            anchors.bottomMargin: sidebar.compact ? 10 : 12
            contentWidth: width
            contentHeight: Math.max(height, sidebar.topPadding + top.height + lower.height)
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            // Shows that the links and the version row lie below the fold of a low window.
            OverflowScrollBar {
                flickable: scroller
                barName: "sidebarScrollBar"
                topPadding: sidebar.topPadding
            }

            Column {
                id: top

                x: 16
                y: sidebar.topPadding
                width: box.width - 32

                BrandLockup {
                    size: 36
                }
                Item {
                    width: 1
                    height: sidebar.compact ? 18 : 28
                }
                Item {
                    width: parent.width
                    height: 6 * sidebar.navPitch

                    Rectangle {
                        id: highlight

                        objectName: "highlight"
                        width: parent.width
                        height: sidebar.navHeight
                        y: sidebar.model.index * sidebar.navPitch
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
                        spacing: sidebar.navPitch - sidebar.navHeight

                        Repeater {
                            model: sidebar.model.navEntries

                            NavButton {
                                required property var modelData
                                required property int index

                                objectName: "navButton"
                                width: navigation.width
                                height: sidebar.navHeight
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

                        objectName: "sideLink"
                        width: lower.width
                        verticalPadding: sidebar.compact ? 6 : 9
                        icon: modelData.icon
                        label: modelData.label
                        trailingIcon: "north_east_rounded"
                        onTapped: sidebar.model.openLink(index)
                    }
                }
                VersionRow {
                    objectName: "versionRow"
                    width: parent.width
                    verticalPadding: sidebar.compact ? 6 : 9
                    model: sidebar.model
                }
            }
        }

        UserCard {
            id: card

            objectName: "userCard"
            x: 16
            width: box.width - 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            verticalPadding: sidebar.compact ? 10 : 12
            model: sidebar.model
        }
    }
}
