import QtQuick
import Korvane.App

// Where notices of `Toast.show` appear: above everything in the window, popups included, and
// never in the way of the pointer nor over the part of the window `Toast.keepClear` names. The
// root places one.
Item {
    id: layer

    function makeCards() {
        if (cards.status === Loader.Null) {
            cards.setSource(Qt.resolvedUrl("internal/ToastCards.qml"), {
                    "home": layer
                });
        }
    }

    // The cards live in the window's overlay, which brings in the controls: they are made with
    // the first notice, so the window's first frame loads none of them.
    Loader {
        id: cards
    }
    Connections {
        function onShowingChanged() {
            layer.makeCards();
        }

        target: Toast
    }

    Component.onCompleted: {
        if (Toast.showing) {
            makeCards();
        }
    }
}
