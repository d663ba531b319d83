import QtQuick

// One box shadow of its parent's box: the parent's rounded rectangle moved by the offset, grown
// by the spread and blurred with a blur radius as a box shadow's (deviation 0.57735 b + 0.5).
// Drawn per pixel in closed form, so resizing the box or blending its colour costs no blur pass.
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
    property bool cached: false

    readonly property real sigma: blur > 0 ? blur * 0.57735 + 0.5 : 0
    // Whole pixels, here and in the size, so that a cached shadow's texels stand on the
    // window's pixels.
    readonly property real margin: Math.ceil(Math.min(400, Math.max(Math.abs(offsetX), Math.abs(offsetY)) + Math.max(spread, 0) + 3 * sigma + 2))
    readonly property size itemSize: Qt.size(width, height)
    readonly property rect box: Qt.rect(margin, margin, parent ? parent.width : 0, parent ? parent.height : 0)
    readonly property point offset: Qt.point(offsetX, offsetY)
    // A cached shadow is cut when it is replayed, so that its texture stays smooth.
    readonly property real insideCut: outsideOnly && !cached ? 1 : 0

    x: -margin
    y: -margin
    width: Math.ceil(box.width) + 2 * margin
    height: Math.ceil(box.height) + 2 * margin
    visible: color.a > 0
    // Drawn once into a texture and redrawn only when the shadow changes: the closed form costs
    // far more per pixel than replaying it. A blurred shadow has no detail, so the texture has a
    // half or a quarter of the size and is scaled up smoothly. For shadows of boxes that keep
    // their size; the texture is made anew whenever the size changes.
    layer.enabled: cached
    layer.smooth: true
    layer.textureSize: {
        const scale = sigma >= 12 ? 4 : sigma >= 4 ? 2 : 1;
        return Qt.size(Math.ceil(width / scale), Math.ceil(height / scale));
    }
    layer.effect: outsideOnly ? replayOutside : null

    Component {
        id: replayOutside

        ShaderEffect {
            readonly property size itemSize: Qt.size(width, height)
            readonly property rect box: root.box
            readonly property real radius: root.radius
            // Clear for sure: the box less what its corners' rounding and edge smoothing take.
            readonly property real inset: 0.2929 * Math.min(root.radius, root.box.width / 2, root.box.height / 2) + 1
            readonly property vector4d clearPart: Qt.vector4d(root.box.x + inset, root.box.y + inset, root.box.x + root.box.width - inset, root.box.y + root.box.height - inset)

            fragmentShader: "qrc:/korvane/ui/glass/shaders/shadow_replay.frag.qsb"
        }
    }
    fragmentShader: "qrc:/korvane/ui/glass/shaders/box_shadow.frag.qsb"
}
