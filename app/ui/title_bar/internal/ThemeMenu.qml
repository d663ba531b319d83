import QtQuick
import Korvane.App

// The palette button of the title bar and its menu of the themes.
Item {
    id: menu

    readonly property bool open: popup.item !== null && popup.item.opened

    width: 48
    height: 44

    CaptionButton {
        objectName: "themeButton"
        icon: "palette_rounded"
        tooltip: TitleBarTexts.themeMenu
        onTap: {
            popup.active = true;
            const shown = popup.item;
            shown.opened ? shown.close() : shown.open();
        }
    }

    // The menu brings in the controls: it is made on its first open, so the window's first
    // frame loads none of them. It fills the button's box, the menu's place in the bar.
    Loader {
        id: popup

        anchors.fill: parent
        active: false
        source: "ThemeMenuPopup.qml"
    }
}
