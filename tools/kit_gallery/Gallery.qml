import QtQuick
import QtQuick.Window
import Korvane.App

// Shows one page at a time in the current palette. In shot mode only the page is shown, in a
// window of the page's own size.
Window {
    id: gallery

    required property ThemeController theme
    required property var pageNames
    property bool shotMode: false
    property int pageIndex: 0
    readonly property int margin: 24
    readonly property Item page: loader.item

    width: shotMode ? Math.max(320, (page ? page.implicitWidth : 0) + 2 * margin) : 1240
    height: shotMode ? Math.max(160, (page ? page.implicitHeight : 0) + 2 * margin) : 790
    visible: true
    title: "Korvane kit gallery"

    Binding {
        target: PaletteScope
        property: "controller"
        value: gallery.theme
    }

    ThemedRoot {
        anchors.fill: parent

        Column {
            id: menu

            visible: !gallery.shotMode
            width: gallery.shotMode ? 0 : 220
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            spacing: 6

            Row {
                spacing: 6
                Repeater {
                    model: PaletteScope.palettes
                    delegate: Rectangle {
                        required property var modelData

                        width: 34
                        height: 34
                        radius: 17
                        color: modelData.background
                        border.width: PaletteScope.controller && PaletteScope.controller.id === modelData.id ? 4 : 2
                        border.color: modelData.accent

                        TapHandler {
                            onTapped: PaletteScope.controller.select(parent.modelData.id)
                        }
                    }
                }
            }

            Repeater {
                model: gallery.pageNames
                delegate: AppText {
                    required property string modelData
                    required property int index

                    width: menu.width
                    size: 14
                    weight: index === gallery.pageIndex ? 800 : 400
                    color: index === gallery.pageIndex ? PaletteScope.palette.accent : PaletteScope.palette.text
                    text: modelData

                    TapHandler {
                        onTapped: gallery.pageIndex = parent.index
                    }
                }
            }
        }

        Loader {
            id: loader

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: gallery.shotMode ? parent.right : menu.left
            anchors.bottom: parent.bottom
            anchors.margins: gallery.margin
            source: gallery.pageNames.length > 0 ? "qrc:/kit_gallery/pages/" + gallery.pageNames[gallery.pageIndex] + ".qml" : ""
        }
    }
}
