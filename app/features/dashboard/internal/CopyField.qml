import QtQuick
import Korvane.App

// A tap-to-copy box: the code, laid out left to right, and what a tap does or just did.
Rectangle {
    id: root

    property string text
    property bool copied

    signal copy

    readonly property var p: PaletteScope.palette

    implicitHeight: row.height + 24
    radius: 14
    color: copied ? Qt.rgba(p.success.r, p.success.g, p.success.b, 0.12) : p.glassStrong
    border.width: 1
    border.color: copied ? p.success : p.border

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

    Row {
        id: row

        x: 14
        y: 12
        width: root.width - 28
        spacing: 8

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - state.width - row.spacing
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            // The code reads left to right inside the right-to-left card.
            LayoutMirroring.enabled: false
            horizontalAlignment: Text.AlignLeft
            size: 16
            weight: 800
            lineHeightFactor: 1.3
            font.letterSpacing: 2
        }
        Item {
            id: state

            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(okRow.width, copyRow.width)
            height: Math.max(okRow.height, copyRow.height)

            Row {
                id: okRow

                anchors.right: parent.right
                spacing: 4
                opacity: root.copied ? 1 : 0
                scale: root.copied ? 1 : 0.6

                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }
                Behavior on scale {
                    NumberAnimation {
                        duration: 200
                    }
                }

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check_rounded"
                    size: 18
                    color: root.p.success
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: DashboardTexts.copied
                    size: 12
                    weight: 700
                    color: root.p.success
                }
            }
            Row {
                id: copyRow

                anchors.right: parent.right
                spacing: 4
                opacity: root.copied ? 0 : 1
                scale: root.copied ? 0.6 : 1

                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }
                Behavior on scale {
                    NumberAnimation {
                        duration: 200
                    }
                }

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "content_copy_rounded"
                    size: 17
                    color: root.p.textMuted
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: DashboardTexts.copyLink
                    size: 12
                    weight: 600
                    color: root.p.textMuted
                }
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.copy()
    }
}
