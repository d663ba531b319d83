import QtQuick
import Korvane.App

// A statistic tile in its own colour: a gradient icon box, a counting value, a label and an
// optional hint. Lifts under the mouse.
Item {
    id: root

    property string label
    property real value: 0
    property string icon
    property color color: PaletteScope.palette.accent
    property string suffix
    property string hint

    readonly property bool hovered: hover.hovered
    readonly property var p: PaletteScope.palette

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    implicitHeight: content.implicitHeight + 36

    HoverHandler {
        id: hover
    }

    Item {
        id: tile

        width: root.width
        height: root.height
        transform: Translate {
            y: root.hovered ? -4 : 0

            Behavior on y {
                NumberAnimation {
                    duration: 240
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutCubic
                }
            }
        }

        OuterShadow {
            anchors.fill: parent
            radius: 22
            shadows: [{
                    "color": root.withAlpha(root.color, root.hovered ? 0.32 : 0.12),
                    "offsetY": 10,
                    "blur": root.hovered ? 30 : 18,
                    "spread": -4
                }]
        }

        RoundedBox {
            anchors.fill: parent
            radius: 22
            borderWidth: 1
            borderColor: root.hovered ? root.withAlpha(root.color, 0.55) : root.p.border
            gradientStart: Qt.point(width, 0)
            gradientEnd: Qt.point(0, height)
            startColor: root.withAlpha(root.color, root.p.isDark ? 0.2 : 0.16)
            endColor: root.p.glass
        }

        Row {
            id: content

            anchors.fill: parent
            anchors.margins: 18
            spacing: 14

            Item {
                id: iconBox

                anchors.verticalCenter: parent.verticalCenter
                width: 50
                height: 50

                RoundedBox {
                    anchors.fill: parent
                    radius: 16
                    gradientStart: Qt.point(0, 0)
                    gradientEnd: Qt.point(width, 0)
                    startColor: root.color
                    endColor: Qt.rgba((root.color.r + root.p.accent2.r) / 2, (root.color.g + root.p.accent2.g) / 2, (root.color.b + root.p.accent2.b) / 2, (root.color.a + root.p.accent2.a) / 2)

                    CachedShadows {
                        anchors.fill: parent
                        z: -1
                        radius: 16
                        shadows: [{
                                "color": root.withAlpha(root.color, 0.45),
                                "blur": 16
                            }]
                    }
                }
                AppIcon {
                    anchors.centerIn: parent
                    name: root.icon
                    size: 26
                    color: root.p.isDark ? root.p.background : "white"
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - iconBox.width - parent.spacing

                CountUp {
                    anchors.left: parent.left
                    value: root.value
                    suffix: root.suffix
                    size: 26
                    weight: 900
                    lineHeightFactor: 1.2
                }
                AppText {
                    anchors.left: parent.left
                    width: parent.width
                    text: root.label
                    textFormat: Text.PlainText
                    size: 12.5
                    weight: 600
                    color: root.p.textMuted
                }
                AppText {
                    anchors.left: parent.left
                    width: parent.width
                    visible: root.hint !== ""
                    text: root.hint
                    textFormat: Text.PlainText
                    size: 11
                    weight: 500
                    lineHeightFactor: 1.3
                    color: root.color
                }
            }
        }
    }
}
