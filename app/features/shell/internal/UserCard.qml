import QtQuick
import QtQuick.Layouts
import Korvane.App

// The signed-in user: avatar with the tier's ring, name, tier and the sign-out button.
Rectangle {
    id: card

    required property ShellModel model
    property real verticalPadding: 12
    readonly property var p: PaletteScope.palette

    implicitHeight: content.implicitHeight + 2 * verticalPadding
    radius: 20
    color: p.glassStrong
    border.width: 1
    border.color: p.border

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: card.verticalPadding
        anchors.bottomMargin: card.verticalPadding
        spacing: 10

        UserAvatar {
            size: 40
            name: card.model.userName
            imageUrl: card.model.avatarUrl
            ringStyle: card.model.ringStyle
            online: true
            verified: false
            ring: true
        }
        Column {
            Layout.fillWidth: true

            AppText {
                objectName: "userName"
                width: parent.width
                size: 13.5
                weight: 800
                lineHeightFactor: 1.3
                text: card.model.userName
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                size: 11.5
                weight: 600
                lineHeightFactor: 1.3
                color: card.p.textMuted
                text: card.model.tierText
            }
        }
        IconBtn {
            objectName: "signOut"
            icon: "logout_rounded"
            toolTip: card.model.signOutText
            onTapped: card.model.signOut()
        }
    }
}
