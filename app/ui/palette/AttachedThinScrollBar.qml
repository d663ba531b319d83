import QtQuick
import QtQuick.Controls
import Korvane.App

// A thin scroll bar attached to `flickable`, shown while its content is taller than it. It
// brings in the controls: views make it through OverflowScrollBar.
ThinScrollBar {
    id: bar

    required property Flickable flickable

    parent: flickable
    policy: flickable.contentHeight > flickable.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

    Component.onCompleted: flickable.ScrollBar.vertical = bar
}
