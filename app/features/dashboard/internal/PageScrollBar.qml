import QtQuick
import QtQuick.Controls

// The page's scroll bar, in the style's own look, attached to `flickable`; made through
// DashboardPage's loader the first time it is needed, as it brings in the controls. Made
// while the page moves, it shows at once, as it would have had it been there.
ScrollBar {
    id: bar

    required property Flickable flickable

    parent: flickable

    Component.onCompleted: {
        flickable.ScrollBar.vertical = bar;
        active = flickable.movingVertically;
    }
}
