import QtQuick
import Korvane.App

// The one text style: the text family at a weight, a line height as a multiple of the size
// (1.55 unless told), the palette's text colour unless told. Plain text unless told: names and
// messages from the platform must show as written, never as markup that fetches images.
Text {
    property real size: 14
    property int weight: Font.Normal
    property real lineHeightFactor: 1.55

    color: PaletteScope.palette.text
    font.family: "Vazirmatn"
    font.pixelSize: Math.max(1, Math.round(size))
    font.weight: weight
    lineHeightMode: Text.FixedHeight
    lineHeight: size * lineHeightFactor
    textFormat: Text.PlainText
}
