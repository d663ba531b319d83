import QtQuick
import QtQuick.Controls
import Korvane.App

// The layer's cards: above everything in the window, popups included, and never in the way of
// the pointer nor over the part of the window `Toast.keepClear` names.
Item {
    // Where the cards stay until the window's overlay is known (once the layer is in a window).
    required property Item home

    parent: Overlay.overlay ? Overlay.overlay : home
    z: 1000000
    anchors.fill: parent

    Repeater {
        // A new notice is a new card: the one it replaces goes at once.
        model: Toast.showing ? [Toast.generation] : []

        ToastCard {
            id: card

            readonly property point spot: Toast.cardPosition(Qt.size(parent.width, parent.height), Qt.size(card.width, card.height), Toast.keepClear)

            x: spot.x
            y: spot.y
            message: Toast.message
            kind: Toast.kindName
            icon: Toast.icon
            leaving: Toast.leaving
        }
    }
}
