import QtQuick

// A rounded box filled with a linear gradient from `gradientStart` to `gradientEnd` (points in
// the box), with a border painted over the fill inside its edge. Drawn by one shader, so any
// direction of gradient costs the same as a plain fill.
ShaderEffect {
    property real radius: 0
    property real borderWidth: 0
    property color borderColor: "transparent"
    property point gradientStart: Qt.point(0, 0)
    property point gradientEnd: Qt.point(width, 0)
    property color startColor: "transparent"
    property color endColor: startColor
    // A third stop of the gradient, at `middleAt` between start (0) and end (1); none if negative.
    property color middleColor: "transparent"
    property real middleAt: -1

    readonly property size itemSize: Qt.size(width, height)

    fragmentShader: "qrc:/korvane/ui/glass/shaders/rounded_box.frag.qsb"
}
