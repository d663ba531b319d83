import QtQuick
import Korvane.App

// The application's tooltip over its parent while `shown`, made by URL the first time it shows:
// the tooltip brings in the controls, which a file that names it loads as soon as it compiles.
// It lives in the window's overlay, so it hides by itself once its parent is no longer there
// for the pointer: hidden, disabled (a view on its way out), fading or gone.
Loader {
    id: tip

    property bool shown
    property string text
    // The object name the made tooltip carries.
    property string tipName

    anchors.fill: parent
    onShownChanged: {
        if (shown && status === Loader.Null) {
            setSource(Qt.resolvedUrl("AppToolTip.qml"), {
                    "objectName": tip.tipName,
                    "parent": tip.parent
                });
        }
    }
    onLoaded: {
        item.text = Qt.binding(() => tip.text);
        item.visible = Qt.binding(() => tip.shown && owner.present);
    }

    ItemPresence {
        id: owner

        item: tip.parent
        active: tip.shown
    }
}
