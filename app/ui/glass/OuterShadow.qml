import QtQuick
import Korvane.App

// Paints box shadows around its own bounds and only outside its rounded rectangle, beneath its
// children, so no shadow shows through a translucent box. Each shadow is an object
// { color, offsetX, offsetY, blur, spread }; later shadows are painted over earlier ones.
CachedShadows {
    outsideOnly: true
}
