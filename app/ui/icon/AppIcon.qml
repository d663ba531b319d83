import QtQuick
import Korvane.App

// A Material icon of the round set by its name, with or without the "_rounded" ending
// ("visibility_rounded" and "visibility" are the same icon), `size` pixels square.
Text {
    property string name
    property real size: 20

    width: size
    height: size
    text: name.endsWith("_rounded") ? name.slice(0, -8) : name
    textFormat: Text.PlainText
    color: PaletteScope.palette.text
    font.family: "Material Icons Round"
    font.pixelSize: Math.max(1, Math.round(size))
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
