import QtQuick
import Korvane.App

// The frosted panel: a rounded box with a diagonal glass gradient, a one-pixel border, a drop
// shadow and an optional glow outside it, and unless `solid`, the `backdrop` field behind it.
// Sized by its one content child plus the padding; a child with `anchors.fill: parent` fills a
// larger panel. Laid out like a pane without the controls' libraries, which no screen at rest
// needs otherwise: children go into the area inside the padding, and presses and hovers on
// the panel stay with it.
FocusScope {
    id: root

    property real radius: 0
    // Kept for the panels that name their softness; the field it would soften is already as
    // smooth (see `backdrop`).
    property real blur: 26
    property bool strong: false
    property color borderColor: PaletteScope.palette.border
    // A colour adds a glow around the panel; its own alpha does not matter.
    property var glowColor: undefined
    property bool solid: false
    // What lies behind the panel, shown through it: the launcher's backdrop field unless told. A
    // texture of a smooth field (a ShaderEffectSource) that the panel reads where it stands over
    // the field's item: no capture and no blur pass of its own. The field changes so slowly that
    // `blur` would leave it within a level or two, so it shows as it stands; fine detail behind
    // a panel would show through sharp. Never the panel or one of its ancestors.
    property ShaderEffectSource backdrop: GlassBackdrop.item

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

            // The panel's place in the field, in fractions of the field's size, followed while
            // shown, since any ancestor may move the panel.
            property rect area: Qt.rect(0, 0, 0, 0)

            function follow() {
                const field = root.backdrop.sourceItem;
                const r = frost.mapToItem(field, 0, 0, width, height);
                area = Qt.rect(r.x / field.width, r.y / field.height, r.width / field.width, r.height / field.height);
            }

            anchors.fill: parent
            visible: !root.solid && root.backdrop !== null && root.backdrop.sourceItem !== null && width > 0 && height > 0

            // Followed on every frame the window draws anyway; a frame animation would make it
            // draw every display frame.
            Connections {
                target: frost.visible ? frost.Window.window : null
                function onAfterAnimating() {
                    frost.follow();
                }
            }
        }

        // The face: over the field behind it, cut to the box, when there is one; else drawn on
        // its own.
        ShaderEffect {
            readonly property Item behind: root.backdrop
            readonly property rect behindArea: frost.area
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
