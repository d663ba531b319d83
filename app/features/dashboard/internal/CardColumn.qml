import QtQuick
import Korvane.App

// A column of cards stretched to its width, each entering 90 ms after the one before it,
// counted from `stagger`, and followed by a gap of 18.
Column {
    id: root

    property var cards: []
    property int stagger: 0

    Repeater {
        model: root.cards

        Item {
            required property var modelData
            required property int index

            width: root.width
            height: reveal.height + 18

            Reveal {
                id: reveal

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
