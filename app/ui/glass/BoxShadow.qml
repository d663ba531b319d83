import QtQuick

// One box shadow of its parent's box: the parent's rounded rectangle moved by the offset, grown
// by the spread and blurred with a blur radius as a box shadow's (deviation 0.57735 b + 0.5).
// Drawn per pixel in closed form, so resizing the box or blending its colour costs no blur pass;
// a shadow whose box keeps its size is cheaper drawn by CachedShadows.
// Place it as a child with `z: -1` to draw it beneath the box.
ShaderEffect {
    id: root

    property real radius: 0
    property color color: "transparent"
    property real offsetX: 0
    property real offsetY: 0
    property real blur: 0
    property real spread: 0
    // Paint nothing inside the box itself (for boxes with a translucent fill).
    property bool outsideOnly: false

    readonly property real sigma: blur > 0 ? blur * 0.57735 + 0.5 : 0
    readonly property real margin: Math.ceil(Math.min(400, Math.max(Math.abs(offsetX), Math.abs(offsetY)) + Math.max(spread, 0) + 3 * sigma + 2))
    readonly property size itemSize: Qt.size(width, height)
    readonly property rect box: Qt.rect(margin, margin, parent ? parent.width : 0, parent ? parent.height : 0)
    readonly property point offset: Qt.point(offsetX, offsetY)
    readonly property real insideCut: outsideOnly ? 1 : 0

    x: -margin
    y: -margin
    width: Math.ceil(box.width) + 2 * margin
    height: Math.ceil(box.height) + 2 * margin
    visible: color.a > 0
    fragmentShader: "qrc:/korvane/ui/glass/shaders/box_shadow.frag.qsb"
}
