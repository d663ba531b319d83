import QtQuick
import QtQuick.Controls
import Korvane.App

// The sign-in panel's scroll bar, shown for as long as the form is taller than the panel.
ThinScrollBar {
    id: bar

    required property Flickable flickable

    objectName: "formScrollBar"
    parent: flickable
    policy: flickable.contentHeight > flickable.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    topPadding: 22
    bottomPadding: 22

    Component.onCompleted: flickable.ScrollBar.vertical = bar
}
