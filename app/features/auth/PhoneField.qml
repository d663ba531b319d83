import QtQuick
import Korvane.App

// The one mobile-number field of every form: Latin digits, Persian digits and "+" only.
AppField {
    label: AuthTexts.phoneLabel
    hint: "09121234567"
    icon: "phone_iphone_rounded"
    ltr: true
    inputMethodHints: Qt.ImhDialableCharactersOnly
    maxLength: 14
    filter: InputFilter {
        allowed: "0123456789۰۱۲۳۴۵۶۷۸۹+"
    }
}
