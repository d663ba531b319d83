import QtQuick
import Korvane.App

// The first-run stage: the five themes as cards with live miniatures. A card applies its theme
// at once; continue confirms the current theme and hands over to the start-up flow.
Item {
    id: screen

    // Layout width from which the title is set large.
    readonly property real titleSize: width >= 1000 ? 42 : 34

    signal continued

    ThemeChoices {
        id: choices

        controller: PaletteScope.controller
    }
    AnimationGate {
        id: gate

        item: screen
    }

    Flickable {
        id: scroller

        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.height + 40)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: (scroller.width - width) / 2
            y: Math.max(20, (scroller.height - height) / 2)
            width: Math.max(0, Math.min(1180, scroller.width - 64))

            Reveal {
                anchors.horizontalCenter: parent.horizontalCenter
                delay: 0

                BrandLockup {
                    size: 44
                }
            }
            Item {
                width: 1
                height: 34
            }
            Reveal {
                anchors.horizontalCenter: parent.horizontalCenter
                delay: 120

                AnimatedGradientText {
                    objectName: "title"
                    size: screen.titleSize
                    weight: 900
                    lineHeightFactor: 1.3
                    text: ThemePickerTexts.title
                }
            }
            Item {
                width: 1
                height: 10
            }
            Reveal {
                width: parent.width
                delay: 220

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    size: 15
                    weight: 500
                    color: PaletteScope.palette.textMuted
                    text: ThemePickerTexts.subtitle
                }
            }
            Item {
                width: 1
                height: 38
            }

            // Cards in centred rows, 22 px apart, the first at the start (right) edge.
            Item {
                id: cards

                readonly property int count: choices.palettes.length
                readonly property int perRow: Math.max(1, Math.floor((width + 22) / (204 + 22)))
                readonly property int rows: Math.ceil(count / perRow)
                property real cardHeight: 0

                objectName: "cards"
                width: parent.width
                height: rows * cardHeight + (rows - 1) * 22

                Repeater {
                    model: choices.palettes

                    delegate: Reveal {
                        id: slot

                        required property var modelData
                        required property int index
                        readonly property int row: Math.floor(index / cards.perRow)
                        readonly property int column: index % cards.perRow
                        readonly property int inRow: Math.min(cards.perRow, cards.count - row * cards.perRow)
                        readonly property real rowWidth: inRow * 204 + (inRow - 1) * 22

                        x: cards.width - (cards.width - rowWidth) / 2 - (column + 1) * 204 - column * 22
                        y: row * (height + 22)
                        width: 204
                        height: card.height
                        delay: 300 + 90 * index
                        offset: Qt.point(0, 40)

                        Binding {
                            when: slot.index === 0
                            target: cards
                            property: "cardHeight"
                            value: slot.height
                        }

                        ThemeCard {
                            id: card

                            objectName: "themeCard"
                            palette: slot.modelData
                            selected: choices.controller !== null && choices.controller.id === slot.modelData.id
                            animationsShown: gate.shown
                            onTap: choices.preview(slot.modelData.id)
                        }
                    }
                }
            }

            Item {
                width: 1
                height: 40
            }
            Reveal {
                anchors.horizontalCenter: parent.horizontalCenter
                delay: 800

                PrimaryButton {
                    objectName: "continueButton"
                    width: 320
                    height: 54
                    icon: "arrow_back_rounded"
                    label: ThemePickerTexts.continueLabel(choices.controller !== null ? choices.controller.palette.name : "")
                    onTap: {
                        choices.confirm();
                        screen.continued();
                    }
                }
            }
            Item {
                width: 1
                height: 14
            }
            Reveal {
                anchors.horizontalCenter: parent.horizontalCenter
                delay: 900

                AppText {
                    size: 12.5
                    weight: 500
                    color: Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g, PaletteScope.palette.textMuted.b, 0.8 * PaletteScope.palette.textMuted.a)
                    text: ThemePickerTexts.footnote
                }
            }
        }
    }
}
