import QtQuick
import Korvane.App

// Paints box shadows around its own bounds and only outside its rounded rectangle, beneath its
// children, so no shadow shows through a translucent box. Each shadow is an object
// { color, offsetX, offsetY, blur, spread }; later shadows are painted over earlier ones.
Item {
    id: root

    property real radius: 0
    property var shadows: []

    CachedShadows {
        anchors.fill: parent
        z: -1
        radius: root.radius
        shadows: root.shadows
        outsideOnly: true
    }
}
