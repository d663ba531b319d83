import QtQuick
import QtQuick.Controls.Basic
import Korvane.App

// The bio: a labelled multi-line box, four lines high when empty and up to five as the text
// grows, then scrolling; at most 300 characters, further input refused; a counter under it.
Column {
    id: field

    property string text
    readonly property int maxLength: 300

    signal edited(string text)

    spacing: 7

    AppText {
        width: field.width
        horizontalAlignment: Text.AlignLeft
        text: ProfileTexts.all.aboutMe
        size: 12.5
        weight: 600
        color: PaletteScope.palette.textMuted
    }

    Rectangle {
        width: field.width
        height: scroller.height + counter.height + 14 + 6
        radius: 16
        color: PaletteScope.palette.glass
        border.width: 1
        border.color: PaletteScope.palette.border

        FontMetrics {
            id: metrics

            font: input.font
        }

        Flickable {
            id: scroller

            readonly property real lineHeight: metrics.lineSpacing

            x: 0
            y: 0
            width: parent.width
            height: Math.max(4, Math.min(5, Math.ceil(input.contentHeight / lineHeight))) * lineHeight + 14
            contentWidth: width
            contentHeight: input.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextArea.flickable: TextArea {
                id: input

                objectName: "bioInput"
                // The text before the edit in progress.
                property string prior: field.text

                text: field.text
                wrapMode: TextEdit.Wrap
                LayoutMirroring.enabled: false
                horizontalAlignment: TextEdit.AlignRight
                leftPadding: 14
                rightPadding: 14
                topPadding: 14
                bottomPadding: 0
                background: null
                color: PaletteScope.palette.text
                selectionColor: Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.35)
                selectedTextColor: PaletteScope.palette.text
                font.family: "Vazirmatn"
                font.pixelSize: 15
                font.weight: 500
                placeholderText: ProfileTexts.all.bioHint
                placeholderTextColor: Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g, PaletteScope.palette.textMuted.b, 0.65)
                cursorDelegate: Rectangle {
                    width: 1.8
                    color: PaletteScope.palette.accent
                    visible: input.cursorVisible
                }

                onTextChanged: {
                    const cut = limit.cut(prior, text, cursorPosition, field.maxLength);
                    if (cut.to > cut.from) {
                        // Removed, not assigned: an assignment would unbind the box from the
                        // model, and a reset would no longer reach it.
                        remove(cut.from, cut.to);
                        return;
                    }
                    prior = text;
                    if (text !== field.text)
                        field.edited(text);
                }

                InputFilter {
                    id: limit
                }
            }
        }

        AppText {
            id: counter

            objectName: "bioCounter"
            // The end side: the left one when mirrored.
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.top: scroller.bottom
            anchors.topMargin: 2
            text: Kit.toPersianDigits(input.length) + " / " + Kit.toPersianDigits(field.maxLength)
            size: 11
            weight: 600
            color: PaletteScope.palette.textMuted
        }
    }
}
