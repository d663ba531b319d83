import QtQuick
import Korvane.App

// Holds the place of a form that is not built yet: its way back to the login form.
Column {
    id: root

    property string title

    signal back

    spacing: 18

    FormHeader {
        width: root.width
        title: root.title
    }
    GhostButton {
        width: root.width
        label: AuthTexts.loginButton
        icon: "arrow_forward_rounded"
        onTap: root.back()
    }
}
