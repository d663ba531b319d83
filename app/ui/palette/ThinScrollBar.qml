import QtQuick
import QtQuick.Controls.Basic as Controls
import Korvane.App

// A thin bar in the palette's muted text colour that shows a panel scrolls. Its user sets the
// policy: shown while the content overflows, hidden otherwise.
Controls.ScrollBar {
    leftPadding: 4
    rightPadding: 4

    contentItem: Rectangle {
        implicitWidth: 4
        radius: 2
        color: Qt.rgba(PaletteScope.palette.textMuted.r, PaletteScope.palette.textMuted.g,
                       PaletteScope.palette.textMuted.b, 0.45)
    }
    background: null
}
