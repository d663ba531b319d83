import QtQuick
import Korvane.App

// The top of the dashboard: the greeting, the user's picture with the tier ring, the name, the
// tier and user-name pills, and the way to the next tier.
Item {
    id: root

    required property DashboardModel page
    readonly property HeroModel model: page.createHero(root)
    readonly property var p: PaletteScope.palette
    readonly property var tierColors: Kit.tierColors(model.tierId, p.accent, p.accent2)

    signal avatarTap

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    implicitHeight: content.height + 52

    OuterShadow {
        anchors.fill: parent
        radius: 28
        shadows: [{
                "color": root.withAlpha(root.p.accent, 0.22),
                "offsetY": 18,
                "blur": 44,
                "spread": -8
            }]
    }

    // From the top right to the bottom left: the accent, the second accent, the glass, in bands
    // at 45 degrees (the look the card has always had), over the diagonal's length.
    RoundedBox {
        id: wash

        readonly property real along: Math.hypot(width, height)

        anchors.fill: parent
        radius: 28
        gradientStart: Qt.point(width, 0)
        gradientEnd: Qt.point(width - along / Math.SQRT2, along / Math.SQRT2)
        startColor: root.withAlpha(root.p.accent, root.p.isDark ? 0.30 : 0.26)
        middleColor: root.withAlpha(root.p.accent2, root.p.isDark ? 0.22 : 0.16)
        middleAt: 0.5
        endColor: root.p.glass
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        color: "transparent"
        border.width: 1
        border.color: root.p.border
    }

    Row {
        id: content

        x: 26
        y: 26
        width: root.width - 52
        spacing: 22

        UserAvatar {
            id: avatar

            anchors.verticalCenter: parent.verticalCenter
            size: 92
            name: root.model.displayName
            imageUrl: root.model.avatarUrl
            ringStyle: root.model.tierId
            online: true
            verified: root.model.verified
            ring: true

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: root.avatarTap()
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - avatar.width - content.spacing

            AppText {
                width: parent.width
                text: root.model.greeting
                size: 14
                weight: 600
                color: root.p.textMuted
            }
            AppText {
                objectName: "heroName"
                width: parent.width
                text: root.model.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                size: 30
                weight: 900
                lineHeightFactor: 1.3
            }
            Flow {
                width: parent.width
                spacing: 8

                Pill {
                    visible: root.model.tierText !== ""
                    label: root.model.tierText
                    color: root.tierColors[0]
                    icon: "workspace_premium_rounded"
                    behind: Contrast.paint([wash.startColor, wash.middleColor, wash.endColor], Contrast.page(root.p))
                }
                Pill {
                    visible: root.model.usernameText !== ""
                    label: root.model.usernameText
                    color: root.p.textMuted
                    icon: "alternate_email_rounded"
                }
            }
            Item {
                width: 1
                height: 6
            }
            Skeleton {
                visible: !root.model.hasScore
                width: parent.width
                height: 12
                radius: 10
            }
            Column {
                visible: root.model.hasScore
                width: parent.width
                spacing: 6

                AnimatedBar {
                    width: parent.width
                    height: 10
                    value: root.model.progress
                    colors: root.tierColors
                }
                AppText {
                    width: parent.width
                    text: root.model.progressText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    size: 12.5
                    weight: 600
                    color: root.p.textMuted
                }
            }
        }
    }
}
