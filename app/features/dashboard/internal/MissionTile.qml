import QtQuick
import Korvane.App

// One mission: its difficulty icon, title, description and progress, its rewards, and the claim
// button while it can be claimed. A claimable tile stands out.
Item {
    id: root

    property var mission
    property bool busy

    signal claim

    readonly property var p: PaletteScope.palette
    readonly property color tint: mission.color
    readonly property bool hovered: hover.hovered
    // Every fill the tile takes over its card: resting, hovered and claimable.
    readonly property var tileFills: Contrast.paint([p.glass, p.glassStrong, withAlpha(p.accent, 0.10)], Contrast.card(p))

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    implicitHeight: box.height + 12

    HoverHandler {
        id: hover
    }

    Rectangle {
        id: box

        width: root.width
        height: row.height + 28
        radius: 18
        color: root.mission.claimable ? root.withAlpha(root.p.accent, 0.10) : root.hovered ? root.p.glassStrong : root.p.glass
        border.width: 1
        border.color: root.mission.claimable ? root.withAlpha(root.p.accent, 0.55) : root.hovered ? root.withAlpha(root.tint, 0.40) : root.p.border

        Behavior on color {
            ColorAnimation {
                duration: 220
            }
        }
        Behavior on border.color {
            ColorAnimation {
                duration: 220
            }
        }

        CachedShadows {
            anchors.fill: parent
            z: -1
            radius: box.radius
            shadows: [{
                    "color": root.withAlpha(root.p.accent, root.mission.claimable ? 0.20 : 0),
                    "blur": 18
                }]
            outsideOnly: true
        }

        Row {
            id: row

            x: 14
            y: 14
            width: box.width - 28
            spacing: 13

            Rectangle {
                id: iconBox

                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 14
                color: root.withAlpha(root.tint, 0.16)

                AppIcon {
                    anchors.centerIn: parent
                    name: root.mission.icon
                    size: 24
                    color: root.mission.claimed ? root.p.success : root.tint
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - iconBox.width - rewards.width - 13 - 12

                AppText {
                    width: parent.width
                    text: root.mission.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    size: 14
                    weight: 800
                    lineHeightFactor: 1.4
                }
                AppText {
                    width: parent.width
                    visible: root.mission.description !== ""
                    text: root.mission.description
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    size: 12
                    weight: 500
                    lineHeightFactor: 1.4
                    color: root.p.textMuted
                }
                Item {
                    width: 1
                    height: 7
                }
                Row {
                    width: parent.width
                    spacing: 10

                    AnimatedBar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - progressText.width - parent.spacing
                        height: 7
                        value: root.mission.fraction
                        colors: root.mission.claimed ? [root.p.success, root.p.success] : [root.tint, root.p.accent]
                    }
                    AppText {
                        id: progressText

                        text: root.mission.progressText
                        size: 11.5
                        weight: 700
                        lineHeightFactor: 1.2
                        color: root.p.textMuted
                    }
                }
            }

            // Gap 12 before the rewards.
            Item {
                width: 12 - row.spacing
                height: 1
            }

            Column {
                id: rewards

                anchors.verticalCenter: parent.verticalCenter

                Pill {
                    anchors.right: parent.right
                    visible: root.mission.tokensText !== ""
                    label: root.mission.tokensText
                    color: "#FFB84D"
                    behind: root.tileFills
                    icon: "toll_rounded"
                }
                Item {
                    width: 1
                    height: 4
                    visible: root.mission.tokensText !== "" && root.mission.pointsText !== ""
                }
                Pill {
                    anchors.right: parent.right
                    visible: root.mission.pointsText !== ""
                    label: root.mission.pointsText
                    color: root.p.accent
                    icon: "bolt_rounded"
                }
                Item {
                    width: 1
                    height: 8
                    visible: root.mission.claimable
                }
                PrimaryButton {
                    objectName: "claimButton"
                    anchors.right: parent.right
                    visible: root.mission.claimable
                    width: 110
                    height: 36
                    label: DashboardTexts.claim
                    loading: root.busy
                    onTap: root.claim()
                }
                Item {
                    width: 1
                    height: 6
                    visible: root.mission.claimed
                }
                AppText {
                    anchors.right: parent.right
                    visible: root.mission.claimed
                    text: DashboardTexts.claimed
                    size: 11.5
                    weight: 700
                    color: root.p.success
                }
            }
        }
    }
}
