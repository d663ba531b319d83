import QtQuick
import Korvane.App

// The attendance streak. Its panel's load is the day's check-in, so each build of the card and
// each retry posts one.
SectionCard {
    id: root

    required property DashboardModel page
    readonly property StreakCardModel model: page.createStreakCard(root)
    readonly property var p: PaletteScope.palette

    title: DashboardTexts.streakTitle
    icon: "local_fire_department_rounded"
    accent: "#FF8A3D"

    AsyncPanel {
        load: root.model.source
        builder: Component {
            Column {
                id: view

                property var value
                property var reload

                Item {
                    width: view.width
                    height: count.height

                    Row {
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        spacing: 8

                        CountUp {
                            id: count

                            value: view.value.currentStreak
                            size: 44
                            weight: 900
                            color: Contrast.readable("#FF8A3D", Contrast.card(root.p), 44, root.p.text)
                            lineHeightFactor: 1.1
                        }
                        AppText {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 8
                            text: DashboardTexts.daysInARow
                            size: 14
                            weight: 700
                        }
                    }
                    Pill {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        label: view.value.recordText
                        color: "#FFC857"
                        behind: Contrast.card(root.p)
                        icon: "emoji_events_rounded"
                    }
                }

                Item {
                    width: 1
                    height: 14
                }

                // The dots spread over the width with equal space between them, the first at the
                // start.
                Row {
                    width: view.width
                    spacing: view.value.days.length > 1 ? (view.width - view.value.days.length * 32) / (view.value.days.length - 1) : 0

                    Repeater {
                        model: view.value.days

                        DayDot {
                            required property var modelData

                            visited: modelData.visited
                            label: modelData.label
                        }
                    }
                }

                Column {
                    width: view.width
                    visible: view.value.hasMilestone

                    Item {
                        width: 1
                        height: 16
                    }
                    AnimatedBar {
                        width: view.width
                        height: 9
                        value: view.value.milestoneFraction
                        colors: ["#FFB84D", "#FF6B3D"]
                    }
                    Item {
                        width: 1
                        height: 7
                    }
                    AppText {
                        width: view.width
                        text: view.value.milestoneText
                        size: 12
                        weight: 600
                        color: PaletteScope.palette.textMuted
                    }
                }
            }
        }
    }
}
