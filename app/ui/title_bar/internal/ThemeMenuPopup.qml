import QtQuick
import QtQuick.Controls
import Korvane.App

// The theme menu of the title bar: the five themes, the current one checked. Choosing one
// applies it and confirms it as the user's choice. Its parent is the palette button's box.
Popup {
    id: popup

    readonly property ThemeChoices choices: ThemeChoices {
        controller: PaletteScope.controller
    }

    objectName: "themeMenu"
    // Takes the keys while open, so Escape closes it.
    focus: true
    y: 40
    padding: 8
    width: 240
    // Starts at the button's start edge and stays inside the window.
    x: {
        const window = popup.parent.Window.window;
        if (!window) {
            return 0;
        }
        const left = popup.parent.mapToItem(null, 0, 0).x;
        const wanted = popup.parent.LayoutMirroring.enabled ? popup.parent.width - width : 0;
        return Math.max(-left, Math.min(window.width - left - width, wanted));
    }

    background: Item {
        BoxShadow {
            radius: 18
            color: Qt.rgba(0, 0, 0, 0.35)
            offsetY: 6
            blur: 24
        }
        Rectangle {
            objectName: "menuBackground"
            anchors.fill: parent
            radius: 18
            color: PaletteScope.palette.isDark ? "#111826" : "white"
            border.width: 1
            border.color: PaletteScope.palette.border
        }
    }

    // The menu opens in the window's overlay, outside the mirrored view: it mirrors itself.
    contentItem: Column {
        LayoutMirroring.enabled: popup.parent.LayoutMirroring.enabled
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: popup.choices.palettes

            delegate: Item {
                id: entry

                required property var modelData
                readonly property bool current: popup.choices.controller !== null && popup.choices.controller.id === modelData.id

                objectName: "themeEntry"
                width: popup.availableWidth
                height: 46

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: entryHover.hovered ? PaletteScope.palette.glass : "transparent"
                }
                // Anchors, not x: they follow the mirroring, so the row starts at the
                // right and the check ends the entry at the left.
                Row {
                    objectName: "label"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    spacing: 12

                    ThemeSwatch {
                        objectName: "swatch"
                        anchors.verticalCenter: parent.verticalCenter
                        palette: entry.modelData
                    }
                    AppText {
                        objectName: "name"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 13.5
                        weight: 700
                        text: entry.modelData.name
                    }
                }
                AppIcon {
                    objectName: "check"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    visible: entry.current
                    name: "check_rounded"
                    size: 18
                    color: PaletteScope.palette.accent
                }
                HoverHandler {
                    id: entryHover
                }
                TapHandler {
                    onTapped: {
                        popup.choices.choose(entry.modelData.id);
                        popup.close();
                    }
                }
            }
        }
    }
}
