import QtQuick
import Korvane.App

// The title bar over the animated backdrop: hover the caption buttons for their fills, open the
// palette menu to switch the theme.
Item {
    implicitWidth: 900
    implicitHeight: 260

    AnimatedBackdrop {
        anchors.fill: parent
    }
    AppTitleBar {
        width: parent.width
    }
}
