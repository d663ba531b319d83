import QtQuick
import Korvane.App

// The privacy tab: who sees the online state, the friend list and the location, and whether
// people with the user's number can find them; each change is sent at once.
SectionCard {
    id: tab

    required property ProfilePageModel page
    readonly property var p: PaletteScope.palette

    title: ProfileTexts.all.privacyCard
    icon: "privacy_tip_rounded"
    accent: "#8B7CFF"

    // Not a child: the card's children are its content.
    readonly property PrivacyTabModel privacyModel: PrivacyTabModel {
        id: privacy

        page: tab.page
    }

    Column {
        spacing: 14

        Option {
            title: ProfileTexts.all.onlineTitle
            subtitle: ProfileTexts.all.onlineSubtitle
            icon: "circle_rounded"
            control: Segmented {
                value: privacy.online
                options: privacy.audiences
                onChanged: value => privacy.chooseOnline(value)
            }
        }
        Option {
            title: ProfileTexts.all.friendsTitle
            subtitle: ProfileTexts.all.friendsSubtitle
            icon: "groups_rounded"
            control: Segmented {
                value: privacy.friends
                options: privacy.audiences
                onChanged: value => privacy.chooseFriends(value)
            }
        }
        Option {
            title: ProfileTexts.all.locationTitle
            subtitle: ProfileTexts.all.locationSubtitle
            icon: "place_rounded"
            control: Segmented {
                value: privacy.location
                options: privacy.locationAudiences
                onChanged: value => privacy.chooseLocation(value)
            }
        }
        Option {
            title: ProfileTexts.all.contactsTitle
            subtitle: ProfileTexts.all.contactsSubtitle
            icon: "contacts_rounded"
            control: OnOffSwitch {
                objectName: "contactsSwitch"
                value: privacy.contacts
                onChanged: value => privacy.chooseContacts(value)
            }
        }
    }

    // One row: an icon box, the title over its explanation, and the control at the end.
    component Option: Rectangle {
        id: option

        property string title
        property string subtitle
        property string icon
        property Item control

        width: parent ? parent.width : 0
        implicitHeight: Math.max(44, texts.implicitHeight, control ? control.height : 0) + 32
        radius: 18
        color: tab.p.glass
        border.width: 1
        border.color: tab.p.border

        onControlChanged: {
            if (control) {
                control.parent = controlSlot;
                control.anchors.verticalCenter = controlSlot.verticalCenter;
            }
        }

        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 14
                color: Qt.rgba(tab.p.accent.r, tab.p.accent.g, tab.p.accent.b, 0.14)

                AppIcon {
                    anchors.centerIn: parent
                    name: option.icon
                    size: 22
                    color: tab.p.accent
                }
            }
            Item {
                width: 14
                height: 1
            }
            Column {
                id: texts

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44 - 14 - 12 - controlSlot.width

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: option.title
                    wrapMode: Text.Wrap
                    size: 14.5
                    weight: 800
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: option.subtitle
                    wrapMode: Text.Wrap
                    size: 12
                    weight: 500
                    lineHeightFactor: 1.6
                    color: tab.p.textMuted
                }
            }
            Item {
                width: 12
                height: 1
            }
            Item {
                id: controlSlot

                anchors.verticalCenter: parent.verticalCenter
                width: option.control ? option.control.width : 0
                height: option.control ? option.control.height : 0
            }
        }
    }
}
