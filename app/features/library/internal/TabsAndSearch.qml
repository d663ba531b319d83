import QtQuick
import Korvane.App

// The store tabs with their counts and the search field: side by side from 760 px of width,
// else the tabs above the field.
Item {
    id: root

    required property LibraryPageModel model

    readonly property bool wide: width >= 760

    implicitHeight: wide ? Math.max(tabs.height, field.height) : tabs.height + 12 + field.height

    SlidingTabs {
        id: tabs

        objectName: "storeTabs"
        anchors.left: parent.left
        y: root.wide ? root.implicitHeight - height : 0
        width: root.wide ? parent.width - 300 - 16 : parent.width
        labels: root.model.tabLabels
        index: root.model.tab
        onChanged: index => root.model.tab = index
    }
    AppField {
        id: field

        objectName: "searchField"
        anchors.right: parent.right
        y: root.wide ? root.implicitHeight - height : tabs.height + 12
        width: root.wide ? 300 : parent.width
        label: root.model.texts.searchLabel
        hint: root.model.texts.searchHint
        icon: "search_rounded"
        text: root.model.search
        onTextChanged: root.model.search = text
    }
}
