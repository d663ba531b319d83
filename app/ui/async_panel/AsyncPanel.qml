import QtQuick
import Korvane.App

// Shows data that must first be fetched: the placeholder while nothing has arrived, an error
// line with a retry while the first loads fail, and the builder's view once data is there.
// The builder's view gets `value` (the data, updated in place on every new answer) and
// `reload` (a function that loads again). A change of `reloadKey` loads again.
Item {
    id: root

    property alias load: loader.load
    property alias reloadKey: loader.reloadKey
    property Component builder
    property Component placeholder: defaultPlaceholder
    // For a model that must load again and wait for the answer (its `run()`).
    readonly property AsyncLoader asyncLoader: loader

    implicitHeight: Math.max(loadingSlot.shownHeight, dataSlot.shownHeight, errorSlot.shownHeight)

    AsyncLoader {
        id: loader
    }

    Component {
        id: defaultPlaceholder

        DefaultSkeleton {}
    }

    component Slot: Loader {
        id: slot

        required property int phase
        readonly property bool current: loader.phase === phase
        property bool leaving: false
        readonly property real shownHeight: active && item ? item.height : 0

        anchors.centerIn: parent
        width: root.width
        active: current || leaving
        // The first state shows at once; later ones cross-fade.
        opacity: current ? 1 : 0
        onCurrentChanged: {
            if (current) {
                leave.stop();
                leaving = false;
                opacity = 0;
                enter.restart();
            } else {
                enter.stop();
                leaving = true;
                leave.restart();
            }
        }

        NumberAnimation {
            id: enter

            target: slot
            property: "opacity"
            to: 1
            duration: 380
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
        NumberAnimation {
            id: leave

            target: slot
            property: "opacity"
            to: 0
            duration: 380
            onFinished: slot.leaving = false
        }
    }

    Slot {
        id: loadingSlot

        objectName: "loadingView"
        phase: AsyncLoader.Loading
        sourceComponent: root.placeholder
    }

    Slot {
        id: dataSlot

        objectName: "dataView"
        phase: AsyncLoader.Loaded
        sourceComponent: root.builder
        onLoaded: {
            item.value = Qt.binding(() => loader.data);
            item.reload = loader.reload;
        }
    }

    Slot {
        id: errorSlot

        objectName: "errorView"
        phase: AsyncLoader.Failed
        sourceComponent: ErrorLine {
            message: loader.errorMessage
            retryLabel: loader.retryLabel
            onRetry: loader.reload()
        }
    }
}
