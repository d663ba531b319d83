import QtQuick
import Korvane.App

// The last step of the password reset: a check mark that pops in, two lines and the way back to
// login.
Column {
    id: root

    signal back

    Item {
        width: root.width
        height: 76

        Item {
            id: disc

            objectName: "successDisc"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 76
            scale: 0

            OuterShadow {
                anchors.fill: parent
                radius: 38
                shadows: {
                    const a = PaletteScope.palette.accent;
                    return [{
                            "color": Qt.rgba(a.r, a.g, a.b, 0.5),
                            "blur": 30
                        }];
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 38
                gradient: AccentGradient {}
            }
            AppIcon {
                anchors.centerIn: parent
                name: "check_rounded"
                size: 44
                color: PaletteScope.palette.onAccent
            }

            NumberAnimation on scale {
                from: 0
                to: 1
                duration: 700
                easing.type: Easing.OutElastic
                easing.period: Curves.elasticPeriod
            }
        }
    }
    Item {
        width: 1
        height: 18
    }
    AppText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: ResetTexts.successTitle
        size: 18
        weight: 800
        color: PaletteScope.palette.text
    }
    Item {
        width: 1
        height: 6
    }
    AppText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: ResetTexts.successText
        size: 13.5
        weight: 500
        color: PaletteScope.palette.textMuted
    }
    Item {
        width: 1
        height: 22
    }
    PrimaryButton {
        width: root.width
        label: ResetTexts.goToLogin
        icon: "login_rounded"
        height: 54
        loading: false
        onTap: root.back()
    }
}
