import QtQuick
import Korvane.App

// The cells of a form's one-time-code step, as wide as the form: what is typed becomes the
// form's code, and the cells empty when the form says so (a refused code, a new code sent).
OtpField {
    id: cells

    required property QtObject form

    objectName: "cells"
    width: parent.width
    length: 5
    autofocus: true
    onChanged: text => form.setCode(text)

    Connections {
        target: cells.form

        function onCodeCleared() {
            cells.clear();
        }
    }
}
