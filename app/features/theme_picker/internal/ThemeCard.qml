import QtQuick
import Korvane.App

// One theme as a card: a live miniature of the launcher in the card's own palette, its name,
// tagline and four colour dots. Hover lifts it; the selected card is also enlarged, outlined in
// its accent and badged with a check. The face follows the window's current palette.
Item {
    id: card

    required property var palette
    property bool selected: false
    // Whether the window is shown; the miniature's drift pauses while it is not.
    property bool animationsShown: true
    readonly property bool hovered: hover.hovered
    readonly property bool lifted: hovered || selected
    readonly property var current: PaletteScope.palette

    signal tap

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a);
    }

    width: 204
    height: content.height + 20
    scale: selected ? 1.04 : 1
    transform: Translate {
        y: card.lift
    }

    property real lift: lifted ? -10 : 0

    Behavior on lift {
        NumberAnimation {
            duration: 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }
    Behavior on scale {
        NumberAnimation {
            duration: 320
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }

    OuterShadow {
        anchors.fill: parent
        radius: 26
        shadows: [
            {
                "color": card.withAlpha(card.palette.accent, card.selected ? 0.45 : card.hovered ? 0.28 : 0),
                "offsetY": 14,
                "blur": card.selected ? 38 : 26,
                "spread": -4
            },
            {
                "color": Qt.rgba(0, 0, 0, card.current.isDark ? 0.35 : 0.08),
                "offsetY": 12,
                "blur": 24
            }
        ]
    }

    // The face and all it holds: the enlarged card's rounded rectangles stay merged.
    BatchRootClip {
        anchors.fill: parent
        margin: 2

        Rectangle {
            objectName: "face"
            anchors.fill: parent
            radius: 26
            color: card.current.glass
            border.width: card.selected ? 2.2 : 1
            border.color: card.selected ? card.palette.accent : card.current.border
        }

        Column {
            id: content

            x: 10
            y: 10
            width: card.width - 20

            Item {
                width: parent.width
                height: width / 1.18

                MiniLauncher {
                    id: mini

                    objectName: "miniature"
                    anchors.fill: parent
                    palette: card.palette
                    animate: card.lifted
                    radius: 18

                    t: drift.phase

                    DecorativeClock {
                        id: drift

                        item: mini
                        running: card.animationsShown
                        period: 5000
                    }
                }

                Item {
                    id: badge

                    objectName: "badge"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 8
                    width: 30
                    height: 30
                    scale: card.selected ? 1 : 0
                    visible: scale > 0

                    Behavior on scale {
                        NumberAnimation {
                            duration: 380
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: Curves.easeOutBack
                        }
                    }

                    // Its rectangle and check mark stay merged while it pops in; the margin is
                    // wider than its shadow.
                    BatchRootClip {
                        anchors.fill: parent
                        margin: 40

                        CachedShadows {
                            anchors.fill: parent
                            radius: 15
                            shadows: [{
                                    "color": card.withAlpha(card.palette.accent, 0.6),
                                    "blur": 14
                                }]
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 15
                            gradient: Gradient {
                                orientation: Gradient.Horizontal

                                GradientStop {
                                    position: 0
                                    color: card.palette.accent2
                                }
                                GradientStop {
                                    position: 1
                                    color: card.palette.accent
                                }
                            }
                        }
                        AppIcon {
                            anchors.centerIn: parent
                            name: "check_rounded"
                            size: 19
                            color: card.palette.onAccent
                        }
                    }
                }
            }

            Item {
                width: 1
                height: 12
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: 15.5
                weight: 800
                color: card.current.text
                text: card.palette.name
            }
            Item {
                width: 1
                height: 2
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: 12
                weight: 500
                color: card.current.textMuted
                text: card.palette.tagline
            }
            Item {
                width: 1
                height: 10
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: [card.palette.background, card.palette.accent, card.palette.accent2, card.palette.text]

                    delegate: Item {
                        required property color modelData

                        width: 20
                        height: 14

                        Rectangle {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            radius: 7
                            color: parent.modelData
                            border.width: 0.8
                            border.color: Qt.rgba(0.5, 0.5, 0.5, 0.45)
                        }
                    }
                }
            }
            Item {
                width: 1
                height: 6
            }
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: card.tap()
    }
}
