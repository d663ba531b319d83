import QtQuick
import Korvane.App

// One incoming friend request: the sender, how long ago, and accept and reject, or a spinner
// while one of them runs.
Rectangle {
    id: root

    property var request
    property bool busy

    signal accept
    signal reject

    readonly property var p: PaletteScope.palette

    implicitHeight: row.height + 20 + 8
    color: "transparent"

    Rectangle {
        width: root.width
        height: row.height + 20
        radius: 16
        color: root.p.glass
        border.width: 1
        border.color: root.p.border

        Row {
            id: row

            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10

            UserAvatar {
                id: avatar

                anchors.verticalCenter: parent.verticalCenter
                size: 36
                name: root.request.name
                imageUrl: root.request.avatarUrl
                ringStyle: "default"
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - avatar.width - actions.width - 2 * row.spacing

                AppText {
                    width: parent.width
                    text: root.request.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    size: 13.5
                    weight: 800
                    lineHeightFactor: 1.3
                }
                AppText {
                    width: parent.width
                    text: root.request.timeText
                    size: 11
                    weight: 500
                    lineHeightFactor: 1.2
                    color: root.p.textMuted
                }
            }
            Item {
                id: actions

                anchors.verticalCenter: parent.verticalCenter
                width: buttons.width
                height: 34

                SpinnerArc {
                    anchors.centerIn: parent
                    visible: root.busy
                    width: 22
                    height: 22
                    color: root.p.accent
                    strokeWidth: 2.2

                    RotationAnimator on rotation {
                        from: 0
                        to: 360
                        duration: 1000
                        loops: Animation.Infinite
                        running: root.busy
                    }
                }
                Row {
                    id: buttons

                    visible: !root.busy
                    spacing: 6

                    RoundBtn {
                        objectName: "acceptButton"
                        icon: "check_rounded"
                        tint: root.p.success
                        tooltip: DashboardTexts.accept
                        onTap: root.accept()
                    }
                    RoundBtn {
                        objectName: "rejectButton"
                        icon: "close_rounded"
                        tint: root.p.danger
                        tooltip: DashboardTexts.reject
                        onTap: root.reject()
                    }
                }
            }
        }
    }
}
