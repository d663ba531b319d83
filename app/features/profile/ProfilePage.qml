import QtQuick
import Korvane.App

// The own profile: the header card over the seven tabs and the selected tab. A placeholder
// stands in until a profile is there, an error view with a retry while the first load fails.
Item {
    id: root

    required property ShellModel shell
    required property QtObject pageModel
    readonly property ProfilePageModel model: root.pageModel
    readonly property var p: PaletteScope.palette

    Skeleton {
        objectName: "placeholder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 20
        visible: !root.model.hasProfile && root.model.errorMessage === ""
        height: 260
        radius: 28
    }

    Column {
        objectName: "errorView"
        anchors.centerIn: parent
        visible: !root.model.hasProfile && root.model.errorMessage !== ""
        spacing: 0

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "cloud_off_rounded"
            size: 48
            color: root.p.textMuted
        }
        Item {
            width: 1
            height: 12
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.errorMessage
            textFormat: Text.PlainText
            size: 14
            weight: 600
            color: root.p.textMuted
        }
        Item {
            width: 1
            height: 14
        }
        GhostButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 50
            label: ProfileTexts.all.retry
            onTap: root.model.load()
        }
    }

    Flickable {
        id: scroller

        objectName: "content"
        anchors.fill: parent
        visible: root.model.hasProfile
        contentWidth: width
        contentHeight: column.height + 4 + 30
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            // Physical sides: 8 on the left, 20 on the right.
            x: 8
            y: 4
            width: scroller.width - 28
            spacing: 18

            Reveal {
                width: column.width

                ProfileHeader {
                    width: column.width
                    model: root.model
                    onEdit: root.model.selectTab(1)
                }
            }

            Reveal {
                width: column.width
                delay: 120

                SlidingTabs {
                    objectName: "tabs"
                    width: column.width
                    labels: root.model.tabLabels
                    index: root.model.tab
                    onChanged: index => root.model.selectTab(index)
                }
            }

            TabSwitcher {
                width: column.width
                key: root.model.tabKey
                components: ({
                        "overview": overviewTab,
                        "edit": editTab,
                        "games": gamesTab,
                        "social": socialTab,
                        "privacy": privacyTab,
                        "points": pointsTab,
                        "security": securityTab
                    })
            }
        }
    }

    Component {
        id: overviewTab

        OverviewTab {
            page: root.model
        }
    }
    Component {
        id: editTab

        EditTab {
            page: root.model
        }
    }
    Component {
        id: gamesTab

        AccountsTab {
            page: root.model
            games: true
        }
    }
    Component {
        id: socialTab

        AccountsTab {
            page: root.model
            games: false
        }
    }
    Component {
        id: privacyTab

        PrivacyTab {
            page: root.model
        }
    }
    Component {
        id: pointsTab

        PointsTab {
            page: root.model
        }
    }
    Component {
        id: securityTab

        SecurityTab {
            page: root.model
        }
    }
}
