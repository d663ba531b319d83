import QtQuick
import Korvane.App

// The frosted panel: a rounded box with a diagonal glass gradient, a one-pixel border, a drop
// shadow and an optional glow outside it, and unless `solid`, a blur of `backdrop` behind it.
// Sized by its one content child plus the padding; a child with `anchors.fill: parent` fills a
// larger panel. Laid out like a pane without the controls' libraries, which no screen at rest
// needs otherwise: children go into the area inside the padding, and presses and hovers on
// the panel stay with it.
FocusScope {
    id: root

    property real radius: 0
    property real blur: 26
    property bool strong: false
    property color borderColor: PaletteScope.palette.border
    // A colour adds a glow around the panel; its own alpha does not matter.
    property var glowColor: undefined
    property bool solid: false
    // What lies behind the panel, shown blurred through it: the launcher's backdrop unless told.
    // Never the panel or one of its ancestors: a source cannot contain its own copy.
    property Item backdrop: GlassBackdrop.item

    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property real availableHeight: Math.max(0, height - topPadding - bottomPadding)
    default property alias contentData: content.data

    readonly property color fill: strong ? PaletteScope.palette.glassStrong : PaletteScope.palette.glass

    // The one content child's size, as a pane takes it.
    implicitWidth: (content.children.length === 1 ? content.children[0].implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: (content.children.length === 1 ? content.children[0].implicitHeight : 0) + topPadding + bottomPadding

    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        cursorShape: Qt.ArrowCursor
    }

    OuterShadow {
        anchors.fill: parent
        z: -1
        radius: root.radius
        shadows: {
            const p = PaletteScope.palette;
            const drop = p.isDark ? Qt.rgba(0, 0, 0, 0.45) : Qt.rgba(p.text.r, p.text.g, p.text.b, 0.12);
            const list = [{
                    "color": drop,
                    "offsetY": 24,
                    "blur": 50
                }];
            if (root.glowColor !== undefined) {
                const g = Qt.color(root.glowColor);
                list.push({
                        "color": Qt.rgba(g.r, g.g, g.b, p.isDark ? 0.26 : 0.22),
                        "blur": 40,
                        "spread": -4
                    });
            }
            return list;
        }

        Item {
            id: frost

            // The panel's place in the backdrop, followed while shown, since any ancestor may
            // move it.
            property rect area: Qt.rect(0, 0, 0, 0)

            function follow() {
                area = frost.mapToItem(root.backdrop, 0, 0, width, height);
            }

            anchors.fill: parent
            visible: !root.solid && root.backdrop !== null && width > 0 && height > 0

            // Followed on every frame the window draws anyway; a frame animation would make it
            // draw every display frame.
            Connections {
                target: frost.visible ? frost.Window.window : null
                function onAfterAnimating() {
                    frost.follow();
                }
            }

            ShaderEffectSource {
                id: behind

                LayerEcho.muted: true
                // Blurred at a quarter of the size: the same look for a sixteenth of the work.
                width: Math.ceil(frost.width / 4)
                height: Math.ceil(frost.height / 4)
                visible: false
                sourceItem: frost.visible ? root.backdrop : null
                sourceRect: frost.area
                textureSize: Qt.size(width, height)
            }

            // Blurred across, then down, at that size.
            ShaderEffect {
                id: blurredAcross

                LayerEcho.muted: true
                readonly property Item source: behind
                readonly property vector2d texel: Qt.vector2d(1 / behind.width, 0)
                readonly property real deviation: root.blur / 4
                readonly property real radius: Math.ceil(deviation * 2.5)

                width: behind.width
                height: behind.height
                visible: false
                layer.enabled: true
                layer.smooth: true
                fragmentShader: "qrc:/korvane/ui/glass/shaders/gaussian_pass.frag.qsb"
            }

            ShaderEffect {
                id: blurred

                LayerEcho.muted: true
                readonly property Item source: blurredAcross
                readonly property vector2d texel: Qt.vector2d(0, 1 / behind.height)
                readonly property real deviation: blurredAcross.deviation
                readonly property real radius: blurredAcross.radius

                width: behind.width
                height: behind.height
                visible: false
                layer.enabled: true
                layer.smooth: true
                fragmentShader: "qrc:/korvane/ui/glass/shaders/gaussian_pass.frag.qsb"
            }
        }

        // The face: over the blur, cut to the box, when there is one; else drawn on its own.
        ShaderEffect {
            readonly property Item behind: blurred
            readonly property size itemSize: Qt.size(width, height)
            readonly property real radius: root.radius
            readonly property real borderWidth: 1
            readonly property color borderColor: root.borderColor
            readonly property point gradientStart: Qt.point(width, 0)
            readonly property point gradientEnd: Qt.point(0, height)
            readonly property color startColor: face.startColor
            readonly property color endColor: face.endColor

            anchors.fill: parent
            visible: frost.visible
            fragmentShader: "qrc:/korvane/ui/glass/shaders/frosted_box.frag.qsb"
        }

        RoundedBox {
            id: face

            anchors.fill: parent
            visible: !frost.visible
            radius: root.radius
            borderWidth: 1
            borderColor: root.borderColor
            gradientStart: Qt.point(width, 0)
            gradientEnd: Qt.point(0, height)
            startColor: root.fill
            endColor: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, root.fill.a * (root.solid ? 0.85 : 0.62))
        }
    }

    Item {
        id: content

        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight
    }
}
