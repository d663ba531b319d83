import QtQuick

// Its children draw as if it were a plain item of its size, under a clip `margin` px wider on
// every side that cuts nothing. A clip starts a batch of its own, so when an item above scales,
// the children's batches stay merged (a batch of a scaled node needs a GL program of its own).
Item {
    id: root

    property real margin: 4
    property alias clips: box.clip
    // The item of its size that holds the children.
    readonly property Item area: inner
    default property alias content: inner.data

    Item {
        id: box

        x: -root.margin
        y: -root.margin
        width: root.width + 2 * root.margin
        height: root.height + 2 * root.margin
        clip: true

        Item {
            id: inner

            x: root.margin
            y: root.margin
            width: root.width
            height: root.height
        }
    }
}
