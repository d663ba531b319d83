import QtQuick

// Paints box shadows around its own bounds and only outside its rounded rectangle, beneath its
// children, so no shadow shows through a translucent box. Each shadow is an object
// { color, offsetX, offsetY, blur, spread }; later shadows are painted over earlier ones.
Item {
    id: root

    property real radius: 0
    property var shadows: []

    Repeater {
        model: root.shadows.length

        BoxShadow {
            required property int index
            readonly property var shadow: root.shadows[index]

            // Beneath the children, in list order: a delegate is stacked after the first one,
            // so the children's order alone would not keep it.
            z: index - root.shadows.length
            radius: root.radius
            color: shadow.color
            offsetX: shadow.offsetX || 0
            offsetY: shadow.offsetY || 0
            blur: shadow.blur || 0
            spread: shadow.spread || 0
            outsideOnly: true
            cached: true
        }
    }
}
