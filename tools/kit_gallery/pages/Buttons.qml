import QtQuick
import Korvane.App

// The three buttons: normal, without action, loading or busy; and the Steam emblem at its sizes.
Column {
    spacing: 22

    Row {
        spacing: 18

        PrimaryButton {
            width: 220
            height: 54
            label: "ورود به حساب"
            icon: "login_rounded"
        }
        PrimaryButton {
            width: 220
            height: 54
            label: "ذخیره"
            hasAction: false
        }
        PrimaryButton {
            width: 220
            height: 54
            label: "ذخیره"
            loading: true
        }
    }
    Row {
        spacing: 18

        GhostButton {
            width: 220
            height: 46
            label: "تلاش دوباره"
            icon: "refresh_rounded"
        }
        GhostButton {
            width: 220
            height: 46
            label: "بعدا"
            hasAction: false
        }
    }
    Row {
        spacing: 18

        SteamButton {
            width: 300
            label: "ورود با استیم"
        }
        SteamButton {
            width: 300
            label: "ورود با استیم"
            busy: true
        }
        SteamMark {
            size: 46
            color: "#C7D5E0"
        }
        Rectangle {
            width: 92
            height: 92
            radius: 46
            color: "#1B2838"

            SteamMark {
                anchors.centerIn: parent
                size: 60
                color: "#C7D5E0"
            }
        }
    }
}
