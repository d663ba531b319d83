import QtQuick
import Korvane.App

// A breathing opacity for a waiting state: from `minOpacity` to full and back, 2.8 s a breath.
Item {
    id: pulse

    default property alias content: holder.data
    property real minOpacity: 0.4
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: child ? (child.implicitWidth > 0 ? child.implicitWidth : child.width) : 0
    implicitHeight: child ? (child.implicitHeight > 0 ? child.implicitHeight : child.height) : 0

    Item {
        id: holder

        anchors.fill: parent
        opacity: pulse.minOpacity + (1 - pulse.minOpacity) * breath.swing
    }

    DecorativeClock {
        id: breath

        item: pulse
        running: pulse.visible
        period: 2800
    }
}
