import QtQuick
import Korvane.App

// A reward on a dashboard: the counters count on and a confetti burst plays over the page;
// once when shown and again on every tap.
Item {
    id: page

    property int rewards: 0

    readonly property int shotDelay: 700

    implicitWidth: 900
    implicitHeight: 560

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: PaletteScope.palette.glass
        border.color: PaletteScope.palette.border

        TapHandler {
            onTapped: page.rewards++
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Row {
            spacing: 18

            StatTile {
                width: 260
                label: "امتیاز کل"
                value: 18450 + 250 * page.rewards
                icon: "stars_rounded"
                color: PaletteScope.palette.accent
            }
            StatTile {
                width: 260
                label: "کیف توکن"
                value: 3200 + 50 * page.rewards
                icon: "account_balance_wallet_rounded"
                color: "#34D399"
            }
            StatTile {
                width: 260
                label: "روزهای پیاپی"
                value: 6 + page.rewards
                icon: "local_fire_department_rounded"
                color: "#FFD166"
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "برای جشن دوباره بزنید"
            size: 16
            weight: 700
            color: PaletteScope.palette.textMuted
        }
    }

    ConfettiBurst {
        trigger: page.rewards
    }

    Timer {
        interval: 100
        running: true
        onTriggered: page.rewards++
    }
}
