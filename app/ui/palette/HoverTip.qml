import QtQuick

// The application's tooltip over its parent while `shown`, made by URL the first time it shows:
// the tooltip brings in the controls, which a file that names it loads as soon as it compiles.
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
        item.visible = Qt.binding(() => tip.shown);
    }
}
