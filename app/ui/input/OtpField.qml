import QtQuick
import Korvane.App

// The five-digit code entry: cells that show the digits typed so far (in Persian digits, first
// digit leftmost in any layout) over one invisible input that takes the keys. The code is kept as
// ASCII digits; `changed` follows every change of it and `completed` every change to a full code.
Item {
    id: root

    property alias length: code.length
    property bool autofocus: true
    readonly property string text: code.text
    readonly property bool focused: input.activeFocus

    signal changed(string text)
    signal completed(string text)

    // Empties the code; the focus stays where it is.
    function clear() {
        input.text = "";
        code.clear();
    }

    implicitWidth: code.length * 54 + (code.length - 1) * 12
    implicitHeight: 62
    Component.onCompleted: {
        if (autofocus)
            input.forceActiveFocus();
    }

    OtpCode {
        id: code

        focused: input.activeFocus
        onChanged: text => root.changed(text)
        onCompleted: text => root.completed(text)
    }

    TextInput {
        id: input

        anchors.fill: parent
        opacity: 0
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: {
            const kept = code.edit(text);
            if (text !== kept)
                text = kept;
            cursorPosition = text.length;
        }
        // The caret stays at the end, whatever a click or an arrow key asked.
        onCursorPositionChanged: {
            if (cursorPosition !== text.length)
                cursorPosition = text.length;
        }
    }

    Row {
        id: cells

        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        spacing: code.length > 1 ? (width - code.length * 54) / (code.length - 1) : 0

        Repeater {
            model: code.length

            OtpCell {
                required property int index

                digit: code.cells[index]
                filled: digit !== ""
                active: code.activeIndex === index
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: input.forceActiveFocus()
    }
}
