import QtQuick
import Korvane.App

// The user avatar at the sizes the screens use, with and without the tier ring, the online
// dot and the verified badge.
Column {
    spacing: 22

    Row {
        spacing: 22

        Repeater {
            model: [36, 42, 48, 84, 104]

            UserAvatar {
                required property int modelData

                anchors.verticalCenter: parent.verticalCenter
                size: modelData
                name: "سارا"
            }
        }
    }

    Row {
        spacing: 30

        UserAvatar {
            size: 84
            name: "بهرام"
            ring: true
        }
        UserAvatar {
            size: 84
            name: "گلناز"
            ring: true
            ringStyle: "bronze"
            online: true
        }
        UserAvatar {
            size: 84
            name: "Kian"
            ring: true
            ringStyle: "gold"
            online: false
        }
        UserAvatar {
            size: 84
            name: "نیما"
            ring: true
            ringStyle: "diamond"
            verified: true
        }
        UserAvatar {
            size: 104
            name: "آرش"
            ring: true
            ringStyle: "legendary"
            online: true
            verified: true
        }
    }

    Row {
        spacing: 22

        UserAvatar {
            size: 48
            name: ""
        }
        // A photo address that cannot load shows the letter.
        UserAvatar {
            size: 48
            name: "مینا"
            imageUrl: "http://127.0.0.1:1/missing.png"
            online: true
        }
        UserAvatar {
            size: 48
            name: "رضا"
            verified: true
        }
    }
}
