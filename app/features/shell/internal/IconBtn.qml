import QtQuick
import Korvane.App

// A square icon button with an optional count badge over its top end corner, popping in anew
// with every change of the count.
Item {
    id: button

    property string icon
    property string badge
    property string toolTip
    signal tapped

    readonly property var p: PaletteScope.palette
    readonly property bool hovered: hover.hovered

    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: button.hovered ? button.p.glassStrong : button.p.glass
        border.width: 1
        border.color: button.hovered ? Qt.alpha(button.p.accent, 0.5) : button.p.border

        Behavior on color  {
            ColorAnimation {
                duration: 160
            }
        }
        Behavior on border.color  {
            ColorAnimation {
                duration: 160
            }
        }

        AppIcon {
            anchors.centerIn: parent
            name: button.icon
            size: 20
            color: button.hovered ? button.p.accent : button.p.textMuted

            Behavior on color  {
                ColorAnimation {
                    duration: 160
                }
            }
        }
    }

    Item {
        id: badge

        objectName: "badge"
        visible: button.badge.length > 0
        // The top end corner: right-to-left, the end is the left-hand side.
        anchors.top: parent.top
        anchors.topMargin: -5
        anchors.right: parent.right
        anchors.rightMargin: -5
        height: 20
        width: Math.max(20, count.implicitWidth + 10)

        // Its rectangle and count stay merged while it pops in.
        BatchRootClip {
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: button.p.danger
                border.width: 2
                border.color: button.p.background

                AppText {
                    id: count

                    objectName: "badgeText"
                    anchors.centerIn: parent
                    size: 10.5
                    weight: 800
                    lineHeightFactor: 1.1
                    // White where it reads on the badge's fill; on the dark palettes' light red
                    // it darkens towards the page until it does.
                    color: Contrast.readable("white", [button.p.danger], 10.5, button.p.background)
                    text: button.badge
                }
            }
        }

        NumberAnimation on scale  {
            id: pop

            from: 0.4
            to: 1
            duration: 500
            easing.type: Easing.OutElastic
            easing.period: Curves.elasticPeriod
        }
    }
    onBadgeChanged: pop.restart()

    HoverTip {
        shown: button.toolTip.length > 0 && button.hovered
        text: button.toolTip
    }
    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: button.tapped()
    }
}
