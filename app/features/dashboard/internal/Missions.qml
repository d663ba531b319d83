import QtQuick
import Korvane.App

// Today's daily and weekly missions with their claims, and the weekly attendance tiers.
SectionCard {
    id: root

    required property DashboardModel page
    required property ShownSpan span
    readonly property MissionsCardModel model: page.createMissionsCard(root)

    title: DashboardTexts.missionsTitle
    icon: "flag_rounded"
    accent: "#34D399"

    AsyncPanel {
        id: panel

        load: root.model.source
        placeholder: Component {
            Column {
                spacing: 12

                Repeater {
                    model: 3

                    Skeleton {
                        height: 74
                        radius: 18
                    }
                }
                // The gap after the last skeleton.
                Item {
                    width: 1
                    height: 0
                }
            }
        }
        builder: Component {
            Column {
                id: view

                property var value
                property var reload

                AppText {
                    width: view.width
                    visible: view.value.empty
                    text: DashboardTexts.noMissions
                    size: 13.5
                    weight: 600
                    color: PaletteScope.palette.textMuted
                }

                Repeater {
                    // A count, so a reloaded list updates its tiles in place.
                    model: view.value.empty ? 0 : view.value.daily.length

                    SpanSlot {
                        id: daily

                        required property int index

                        span: root.span

                        MissionTile {
                            width: view.width
                            mission: view.value.daily[daily.index]
                            busy: root.model.claimingKeys.indexOf(mission.key) >= 0
                            onClaim: root.model.claim(mission.key, panel.asyncLoader)
                        }
                    }
                }

                Column {
                    width: view.width
                    visible: !view.value.empty && view.value.weekly.length > 0

                    Item {
                        width: 1
                        height: 6
                    }
                    AppText {
                        width: parent.width
                        text: DashboardTexts.weeklyHeading
                        size: 13
                        weight: 800
                        color: PaletteScope.palette.textMuted
                    }
                    Item {
                        width: 1
                        height: 10
                    }
                    Repeater {
                        model: view.value.empty ? 0 : view.value.weekly.length

                        SpanSlot {
                            id: weekly

                            required property int index

                            span: root.span

                            MissionTile {
                                width: view.width
                                mission: view.value.weekly[weekly.index]
                                busy: root.model.claimingKeys.indexOf(mission.key) >= 0
                                onClaim: root.model.claim(mission.key, panel.asyncLoader)
                            }
                        }
                    }
                }

                Column {
                    width: view.width
                    visible: !view.value.empty && view.value.tiers.length > 0

                    Item {
                        width: 1
                        height: 6
                    }
                    SpanSlot {
                        span: root.span

                        WeeklyTiers {
                            width: view.width
                            missions: view.value
                        }
                    }
                }
            }
        }
    }
}
