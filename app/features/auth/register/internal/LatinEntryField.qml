import QtQuick
import Korvane.App

// A field for a Latin entry (user name, referral code) with a Persian hint. While empty it reads
// from the right like the rest of the form, so the hint starts where Persian text starts; once
// typed in, the entry runs left to right like the form's other Latin fields.
AppField {
    ltr: text !== ""
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
}
