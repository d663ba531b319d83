import QtQuick

// A thin scroll bar that shows `flickable` scrolls, made by URL the first time its content
// overflows: the bar brings in the controls. The overflow is looked at once the layout has
// settled, as the content's height may change before the flickable's follows.
Loader {
    id: slot

    required property Flickable flickable
    // The bar's objectName.
    property string barName
    // The bar's own padding unless set.
    property real topPadding: 2
    property real bottomPadding: 2
    readonly property bool overflows: flickable.contentHeight > flickable.height

    function makeBar() {
        if (overflows && status === Loader.Null) {
            setSource(Qt.resolvedUrl("AttachedThinScrollBar.qml"), {
                    "flickable": flickable,
                    "objectName": barName,
                    "topPadding": topPadding,
                    "bottomPadding": bottomPadding
                });
        }
    }

    onOverflowsChanged: Qt.callLater(makeBar)
    Component.onCompleted: Qt.callLater(makeBar)
}
