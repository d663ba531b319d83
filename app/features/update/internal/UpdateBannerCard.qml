import QtQuick
import Korvane.App

// The banner's card: title, notes, failure detail, progress and actions, each by status.
GlassPanel {
    id: card

    required property UpdateBannerModel model

    objectName: "updateBannerCard"
    width: 340
    padding: 16
    radius: 22
    blur: 26
    strong: true
    glowColor: PaletteScope.palette.accent
    solid: true

    // The window's own fill under the glass: the stage beneath never shows through the card,
    // which always lies above it.
    Rectangle {
        objectName: "underlay"
        parent: card
        z: -2
        anchors.fill: parent
        radius: card.radius
        color: PaletteScope.palette.background
    }

    Column {
        width: parent.width

        Item {
            width: parent.width
            height: Math.max(iconBox.height, title.height)

            Rectangle {
                id: iconBox

                anchors.left: parent.left
                width: 40
                height: 40
                radius: 13
                gradient: AccentGradient {}

                AppIcon {
                    anchors.centerIn: parent
                    name: card.model.failed ? "error_outline_rounded" : "system_update_alt_rounded"
                    size: 21
                    color: PaletteScope.palette.onAccent
                }
            }
            AppText {
                id: title

                anchors.left: iconBox.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.model.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                size: 14
                weight: 800
                lineHeightFactor: 1.5
            }
        }

        Column {
            width: parent.width
            topPadding: 10
            visible: card.model.notes.length > 0

            Repeater {
                model: card.model.notes

                Item {
                    required property string modelData

                    width: parent.width
                    height: note.height + 3

                    Rectangle {
                        anchors.left: parent.left
                        y: 7
                        width: 5
                        height: 5
                        radius: 2.5
                        color: PaletteScope.palette.accent
                    }
                    AppText {
                        id: note

                        anchors.left: parent.left
                        anchors.leftMargin: 13
                        anchors.right: parent.right
                        text: parent.modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        size: 12.5
                        weight: 500
                        lineHeightFactor: 1.6
                        color: PaletteScope.palette.textMuted
                    }
                }
            }
        }

        AppText {
            width: parent.width
            topPadding: 8
            visible: card.model.failed
            text: card.model.detail
            wrapMode: Text.Wrap
            size: 12.5
            weight: 500
            lineHeightFactor: 1.7
            color: PaletteScope.palette.textMuted
        }

        // Made anew for each download, so its bar starts from 0.
        Loader {
            width: parent.width
            active: card.model.showsProgress
            visible: active
            sourceComponent: Column {
                topPadding: 14
                spacing: 6

                Rectangle {
                    width: parent.width
                    height: 8
                    radius: 8
                    clip: true
                    color: PaletteScope.palette.border

                    Rectangle {
                        property real shown: 0

                        anchors.left: parent.left
                        height: parent.height
                        width: parent.width * shown
                        radius: 8
                        color: PaletteScope.palette.accent
                        Component.onCompleted: shown = Qt.binding(() => card.model.progress)

                        Behavior on shown {
                            NumberAnimation {
                                duration: 250
                            }
                        }
                    }
                }
                AppText {
                    text: card.model.percentText
                    size: 11.5
                    weight: 700
                    lineHeightFactor: 1.2
                    color: PaletteScope.palette.textMuted
                }
            }
        }

        Row {
            width: parent.width
            topPadding: 14
            spacing: 10
            visible: card.model.showsActions

            PrimaryButton {
                objectName: "updateAction"
                width: parent.width - 10 - 92
                label: card.model.actionLabel
                icon: "download_rounded"
                height: 42
                onTap: card.model.updateNow()
            }
            GhostButton {
                objectName: "laterAction"
                width: 92
                label: card.model.laterLabel
                height: 42
                onTap: card.model.dismiss()
            }
        }
    }
}
