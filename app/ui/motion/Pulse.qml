import QtQuick
import Korvane.App
import "scene_opacity.js" as SceneOpacity

// A breathing opacity for a waiting state: from `minOpacity` to (just under) full and back, 2.8 s a
// breath.
Item {
    id: pulse

    default property alias content: holder.data
    property real minOpacity: 0.4
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: child ? (child.implicitWidth > 0 ? child.implicitWidth : child.width) : 0
    implicitHeight: child ? (child.implicitHeight > 0 ? child.implicitHeight : child.height) : 0

    // Full stays within the scene's bounds: no rebuild of every batch twice a breath.
    Item {
        id: holder

        anchors.fill: parent
        opacity: pulse.minOpacity + (SceneOpacity.full - pulse.minOpacity) * breath.swing
    }

    DecorativeClock {
        id: breath

        item: pulse
        running: pulse.visible
        period: 2800
    }
}
