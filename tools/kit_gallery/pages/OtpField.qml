import QtQuick
import Korvane.App

// The code field, focused and empty; and the cell states: digits, the caret cell, empty cells.
Column {
    spacing: 22

    OtpField {
        width: 360
    }
    Row {
        spacing: 22.5
        LayoutMirroring.enabled: false

        Repeater {
            model: ["۱", "۲", "۳", "", ""]

            OtpCell {
                required property string modelData
                required property int index

                digit: modelData
                filled: modelData !== ""
                active: index === 3
            }
        }
    }
}
