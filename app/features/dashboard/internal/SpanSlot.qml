import QtQuick

// The place of one row of a card: it keeps the row's size in the card's layout and puts the row
// in the scene only while the place reaches into `span`, so a card that peeks into sight builds
// and draws only the rows in sight. The row sets its own width.
Item {
    id: slot

    required property ShownSpan span
    default property alias content: holder.data
    readonly property Item row: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: row ? row.width : 0
    implicitHeight: row ? row.height : 0

    Item {
        id: holder

        objectName: "spanRow"
        anchors.fill: parent
        // The page's span goes first when the page is torn down.
        visible: slot.span?.reaches(slot) ?? false
    }
}
