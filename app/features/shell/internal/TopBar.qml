import QtQuick
import QtQuick.Layouts
import Korvane.App

// The page title, the token balance and the notification bell.
Item {
    id: bar

    required property ShellModel model
    signal bellTapped

    implicitHeight: 52

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 12

        AppText {
            id: title

            objectName: "title"
            size: 24
            weight: 900
            text: bar.model.title
            opacity: 1

            onTextChanged: slide.restart()

            transform: Translate {
                id: shift
            }

            ParallelAnimation {
                id: slide

                NumberAnimation {
                    target: title
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 300
                }
                NumberAnimation {
                    target: shift
                    property: "x"
                    from: 0.1 * title.width
                    to: 0
                    duration: 300
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        TokenChip {
            count: bar.model.tokenBalance
            label: bar.model.tokensText
        }
        IconBtn {
            objectName: "bell"
            icon: "notifications_rounded"
            badge: bar.model.badgeText
            onTapped: bar.bellTapped()
        }
    }
}
