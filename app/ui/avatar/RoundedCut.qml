import QtQuick
import Korvane.App

// A texture (`behind`: an image, or a layer when used as a layer's effect with the sampler
// name "behind") cut to a box with rounded corners: the glass box's shader with a clear face.
ShaderEffect {
    property Item behind
    property real radius

    readonly property size itemSize: Qt.size(width, height)
    readonly property real borderWidth: 0
    readonly property color borderColor: "transparent"
    readonly property point gradientStart: Qt.point(0, 0)
    readonly property point gradientEnd: Qt.point(0, 0)
    readonly property color startColor: "transparent"
    readonly property color endColor: "transparent"

    fragmentShader: "qrc:/korvane/ui/glass/shaders/frosted_box.frag.qsb"
}
