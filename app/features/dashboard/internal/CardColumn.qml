import QtQuick
import Korvane.App

// A column of cards stretched to its width, each entering 90 ms after the one before it,
// counted from `stagger`, and followed by a gap of 18. A card wholly outside `span` is hidden:
// the scene graph then neither builds nor draws it on every frame.
Column {
    id: root

    property var cards: []
    property int stagger: 0
    required property ShownSpan span

    Repeater {
        model: root.cards

        Item {
            id: slot

            required property var modelData
            required property int index

            width: root.width
            height: reveal.height + 18

            // The slot keeps its place in the column while its card is hidden.
            Reveal {
                id: reveal

                objectName: "card"
                visible: root.span.reaches(slot)
                width: parent.width
                delay: DashboardLayout.revealDelay(root.stagger + index)
                duration: 650
                offset: Qt.point(0, 28)

                Loader {
                    width: reveal.width
                    sourceComponent: modelData
                }
            }
        }
    }
}
