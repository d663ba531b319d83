import QtQuick
import Korvane.App

// The three kinds of notice card, and the live notice layer: tap a card to show it as a toast.
Item {
    readonly property int shotDelay: 500

    implicitWidth: 700
    implicitHeight: 420

    Column {
        spacing: 16

        Repeater {
            model: [{
                    "kind": "success",
                    "message": "تغییرات ذخیره شد"
                }, {
                    "kind": "error",
                    "message": "اتصال به سرور برقرار نشد"
                }, {
                    "kind": "info",
                    "message": "این بخش به‌زودی فعال می‌شود؛ متن بلند باید در کارت پانصد و بیست پیکسلی بشکند و به خط بعد برود تا کارت پهن‌تر نشود"
                }]

            Item {
                required property var modelData

                width: 560
                height: card.height

                ToastCard {
                    id: card

                    anchors.bottom: undefined
                    anchors.bottomMargin: 0
                    message: parent.modelData.message
                    kind: parent.modelData.kind
                    icon: Toast.defaultIcon(parent.modelData.kind)
                }

                TapHandler {
                    onTapped: Toast.show(parent.modelData.message, parent.modelData.kind)
                }
            }
        }
    }

    ToastLayer {
        anchors.fill: parent
    }

    Component.onCompleted: Toast.show("اتصال به سرور برقرار نشد", "error")
}
