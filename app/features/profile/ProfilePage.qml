import QtQuick
import Korvane.App

// PLACEHOLDER of the profile page until the profile's own work lands. The shell gives every
// page itself (`shell`: session, account summary, library controller, page switch) and the
// page's own view-model, if the page has one (`pageModel`, made afresh for each showing).
Item {
    id: page

    required property ShellModel shell
    required property QtObject pageModel

    AppText {
        anchors.centerIn: parent
        size: 22
        weight: 800
        color: PaletteScope.palette.textMuted
        text: page.shell.title
    }
}
