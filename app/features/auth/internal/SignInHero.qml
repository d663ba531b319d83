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

                    CrossFadeSwitcher {
                        id: featureSwitcher

                        width: Math.min(520, column.width) - 44
                        duration: 520
                        curveOut: []
                        slideY: 0.25
                        // It turns every four seconds for as long as the screen shows.
                        staysInScene: true
                        key: String(root.index)
                        components: ({
                                "0": feature,
                                "1": feature,
                                "2": feature,
                                "3": feature,
                                "4": feature
                            })
                        propertiesFor: key => ({
                                    feature: root.features[Number(key)]
                                })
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

    Component {
        id: feature

        Item {
            id: card

            property var feature

            implicitHeight: Math.max(54, texts.implicitHeight)

            Rectangle {
                id: badge

                anchors.left: parent.left
                anchors.top: parent.top
                width: 54
                height: 54
                radius: 18
                gradient: AccentGradient {}

                CachedShadows {
                    anchors.fill: parent
                    z: -1
                    radius: 18
                    shadows: [{
                            "color": Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.4),
                            "blur": 22
                        }]
                }
                AppIcon {
                    anchors.centerIn: parent
                    name: card.feature.icon
                    size: 28
                    color: PaletteScope.palette.onAccent
                }
            }
            Column {
                id: texts

                anchors.left: badge.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                spacing: 4

                AppText {
                    width: parent.width
                    text: card.feature.title
                    size: 18
                    weight: 800
                }
                AppText {
                    width: parent.width
                    text: card.feature.text
                    wrapMode: Text.Wrap
                    size: 13.5
                    weight: 500
                    lineHeightFactor: 1.8
                    color: PaletteScope.palette.textMuted
                }
            }
        }
    }
}
