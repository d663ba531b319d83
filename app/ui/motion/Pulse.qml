import QtQuick
import Korvane.App

// A breathing opacity for a waiting state: from `minOpacity` to (just under) full and back, 2.8 s a
// breath.
Item {
    id: pulse

    default property alias content: holder.data
    property real minOpacity: 0.4
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: child ? (child.implicitWidth > 0 ? child.implicitWidth : child.width) : 0
    implicitHeight: child ? (child.implicitHeight > 0 ? child.implicitHeight : child.height) : 0

    // Full is just under 1, less than half a colour level from it: crossing 0.999 moves the
    // content between Qt's opaque and blended lists, which rebuilds every batch of the window
    // twice a breath.
    Item {
        id: holder

        anchors.fill: parent
        opacity: pulse.minOpacity + (0.999 - pulse.minOpacity) * breath.swing
    }

    DecorativeClock {
        id: breath

        item: pulse
        running: pulse.visible
        period: 2800
    }
}
