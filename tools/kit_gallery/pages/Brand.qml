import QtQuick
import Korvane.App

// The logo mark at the boot size and the lockup at the sizes the screens use.
Row {
    spacing: 40

    LogoMark {
        anchors.verticalCenter: parent.verticalCenter
        size: 92
    }
    Column {
        spacing: 24

        BrandLockup {
            size: 50
        }
        BrandLockup {
            size: 44
        }
        BrandLockup {
            size: 36
        }
    }
}
