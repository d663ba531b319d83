import QtQuick
import Korvane.App

// The card of an offered update, 20 from the window's left and bottom edges. It slides in
// from the lower left when an update is on offer and out when the offer goes or is put off;
// a change of status changes it in place.
Item {
    id: banner

    required property Updater updater
    // 0 hidden, 1 shown; passes 1 on the way in.
    property real presence: 0

    UpdateBannerModel {
        id: model

        updater: banner.updater
    }

    states: State {
        name: "shown"
        when: model.shown

        PropertyChanges {
            banner.presence: 1
        }
    }
    transitions: [
        Transition {
            to: "shown"

            NumberAnimation {
                property: "presence"
                duration: 450
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutBack
            }
        },
        Transition {
            from: "shown"

            NumberAnimation {
                property: "presence"
                duration: 450
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeIn
            }
        }
    ]

    // Its buttons stay in sight: a notice goes beside or above the card.
    Binding {
        target: Toast
        property: "keepClear"
        when: card.visible
        value: banner.mapToItem(null, card.x, card.y, card.width, card.height)
    }

    UpdateBannerCard {
        id: card

        x: 20
        y: banner.height - height - 20
        model: model
        visible: banner.presence > 0
        opacity: Math.min(1, banner.presence)
        transform: Translate {
            x: -0.15 * (1 - banner.presence) * card.width
            y: 0.25 * (1 - banner.presence) * card.height
        }
    }
}
