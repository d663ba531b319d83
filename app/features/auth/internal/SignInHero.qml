import QtQuick
import Korvane.App

// The promotional side of the wide sign-in screen: the brand, a headline and five features that
// take turns every four seconds.
Item {
    id: root

    property int index: 0
    readonly property var features: [
        {
            icon: "translate_rounded",
            title: AuthTexts.feature0Title,
            text: AuthTexts.feature0Text
        },
        {
            icon: "groups_rounded",
            title: AuthTexts.feature1Title,
            text: AuthTexts.feature1Text
        },
        {
            icon: "download_rounded",
            title: AuthTexts.feature2Title,
            text: AuthTexts.feature2Text
        },
        {
            icon: "swap_horiz_rounded",
            title: AuthTexts.feature3Title,
            text: AuthTexts.feature3Text
        },
        {
            icon: "emoji_events_rounded",
            title: AuthTexts.feature4Title,
            text: AuthTexts.feature4Text
        }
    ]

    AnimationGate {
        id: gate

        item: root
    }

    // A tap on a dot does not restart it: the next turn keeps the running rhythm. It waits while
    // the window is not shown, where each turn's cross-fade would run on an unthrottled timer.
    Timer {
        interval: 4000
        repeat: true
        running: gate.shown
        onTriggered: root.index = (root.index + 1) % 5
    }

    // Every row is anchored to the start edge: a Column does not mirror its children's x, so
    // without the anchor they would stand at the left, away from the form.
    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Reveal {
            objectName: "heroBrand"
            anchors.left: parent.left
            delay: 0

            BrandLockup {
                size: 50
            }
        }
        Item {
            width: 1
            height: 38
        }
        Reveal {
            objectName: "heroHeadline"
            anchors.left: parent.left
            delay: 150

            AnimatedGradientText {
                text: AuthTexts.heroHeadline1 + "\n" + AuthTexts.heroHeadline2
                size: 46
                weight: 900
                lineHeightFactor: 1.35
            }
        }
        Item {
            width: 1
            height: 14
        }
        Reveal {
            objectName: "heroTagline"
            anchors.left: parent.left
            width: Math.min(520, column.width)
            delay: 260

            AppText {
                width: Math.min(520, column.width)
                text: AuthTexts.heroTagline
                wrapMode: Text.Wrap
                size: 16
                weight: 500
                lineHeightFactor: 1.9
                color: PaletteScope.palette.textMuted
            }
        }
        Item {
            width: 1
            height: 40
        }
        Reveal {
            objectName: "heroFeatures"
            anchors.left: parent.left
            width: Math.min(520, column.width)
            delay: 400

            GlassPanel {
                width: Math.min(520, column.width)
                padding: 22
                radius: 24
                blur: 20

                Column {
                    spacing: 22

                    // All five cards stay in the scene and take turns by opacity, between a
                    // trace and just under full: an opacity that crosses 0.001 (where Qt drops
                    // the nodes) or 0.999 (where it moves them between its opaque and blended
                    // lists), or a card made or dropped, rebuilds every batch of the window.
                    // Each trace adds less than half a colour level.
                    Item {
                        id: cards

                        objectName: "heroCards"
                        width: Math.min(520, column.width) - 44
                        implicitHeight: {
                            for (let i = 0; i < children.length; ++i) {
                                if (children[i].shown) {
                                    return children[i].implicitHeight;
                                }
                            }
                            return 0;
                        }

                        Repeater {
                            model: root.features

                            FeatureCard {
                                required property int index
                                required property var modelData

                                width: cards.width
                                feature: modelData
                                shown: index === root.index
                            }
                        }
                    }
                    Row {
                        objectName: "heroDots"
                        anchors.left: parent.left

                        Repeater {
                            model: 5

                            Item {
                                required property int index
                                readonly property bool shown: index === root.index

                                width: dot.width + 7
                                height: 6

                                Rectangle {
                                    id: dot

                                    width: parent.shown ? 34 : 8
                                    height: 6
                                    radius: 6
                                    color: parent.shown ? PaletteScope.palette.accent : Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g, PaletteScope.palette.textMuted.b, 0.35)

                                    Behavior on width {
                                        NumberAnimation {
                                            duration: 350
                                            easing.type: Easing.BezierSpline
                                            easing.bezierCurve: Curves.easeOutCubic
                                        }
                                    }
                                    Behavior on color {
                                        ColorAnimation {
                                            duration: 350
                                        }
                                    }
                                }
                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }
                                TapHandler {
                                    onTapped: root.index = parent.index
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
