import QtQuick
import Korvane.App

// The edit tab: the photo and the banner, each changed from a picked file at once, and the
// display name and bio, saved together.
Column {
    id: tab

    required property ProfilePageModel page
    readonly property var p: PaletteScope.palette

    spacing: 18

    EditTabModel {
        id: edit

        page: tab.page
    }

    SectionCard {
        width: tab.width
        title: ProfileTexts.all.imagesCard
        icon: "image_rounded"
        accent: "#FF6B9A"

        Row {
            spacing: 24

            Column {
                id: photoColumn

                spacing: 10

                UserAvatar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: tab.page.name
                    imageUrl: tab.page.avatarUrl
                    size: 84
                }
                GhostButton {
                    objectName: "changePhoto"
                    width: 150
                    height: 40
                    icon: "photo_camera_rounded"
                    label: edit.uploading === "avatar" ? ProfileTexts.all.uploading : ProfileTexts.all.changePhoto
                    hasAction: edit.uploading === ""
                    onTap: edit.pickAndUpload("avatar")
                }
            }
            Column {
                width: parent.width - photoColumn.width - parent.spacing
                spacing: 10

                BannerView {
                    objectName: "bannerPreview"
                    width: parent.width
                    height: 100
                    radius: 18
                    source: tab.page.bannerUrl
                }
                GhostButton {
                    objectName: "changeBanner"
                    // At the start side: a Column does not mirror its children.
                    anchors.left: parent.left
                    width: 170
                    height: 40
                    icon: "panorama_rounded"
                    label: edit.uploading === "banner" ? ProfileTexts.all.uploading : ProfileTexts.all.changeBanner
                    hasAction: edit.uploading === ""
                    onTap: edit.pickAndUpload("banner")
                }
            }
        }
    }

    SectionCard {
        width: tab.width
        title: ProfileTexts.all.displayCard
        icon: "badge_rounded"

        Column {
            spacing: 0

            AppField {
                objectName: "nameField"
                width: parent.width
                label: ProfileTexts.all.nameLabel
                text: edit.name
                hint: ProfileTexts.all.nameHint
                icon: "person_rounded"
                maxLength: 50
                onTextChanged: edit.name = text
            }
            Item {
                width: 1
                height: 16
            }
            BioField {
                width: parent.width
                text: edit.bio
                onEdited: text => edit.bio = text
            }
            Item {
                width: 1
                height: 18
            }
            Row {
                width: parent.width
                spacing: 12

                PrimaryButton {
                    objectName: "saveButton"
                    width: parent.width - resetButton.width - parent.spacing
                    height: 54
                    label: ProfileTexts.all.save
                    icon: "save_rounded"
                    loading: edit.saving
                    hasAction: edit.dirty
                    onTap: edit.save()
                }
                GhostButton {
                    id: resetButton

                    objectName: "resetButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 130
                    height: 50
                    icon: "undo_rounded"
                    label: ProfileTexts.all.reset
                    hasAction: edit.dirty
                    onTap: edit.reset()
                }
            }
            Item {
                objectName: "unsavedNote"
                width: parent.width
                height: edit.dirty ? note.implicitHeight + 10 : 0
                clip: true

                Behavior on height {
                    NumberAnimation {
                        duration: 250
                    }
                }

                AppText {
                    id: note

                    y: 10
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: ProfileTexts.all.unsaved
                    size: 12
                    weight: 600
                    color: tab.p.accent
                }
            }
        }
    }
}
