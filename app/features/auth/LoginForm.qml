import QtQuick
import Korvane.App

// The login form: e-mail and password, or a code by SMS; the Steam button and the links to
// registration and password reset. Its logic lives in `form`.
Column {
    id: root

    required property LoginFormModel form
    // In a low window the gaps shrink, so that the whole form shows without scrolling.
    property bool compact

    Reveal {
        width: root.width
        delay: 0

        FormHeader {
            width: root.width
            title: AuthTexts.loginTitle
            subtitle: AuthTexts.loginSubtitle
        }
    }
    Item {
        width: 1
        height: root.compact ? 10 : 22
    }
    InfoBanner {
        width: root.width
        visible: root.form.notice !== ""
        height: visible ? implicitHeight : 0
        text: root.form.notice
        icon: "link_rounded"
    }
    Reveal {
        width: root.width
        delay: 80

        SlidingTabs {
            width: root.width
            labels: [AuthTexts.tabPassword, AuthTexts.tabSms]
            icons: ["alternate_email_rounded", "sms_rounded"]
            index: root.form.tab
            onChanged: index => root.form.setTab(index)
        }
    }
    Item {
        width: 1
        height: root.compact ? 10 : 20
    }
    Shake {
        width: root.width
        trigger: root.form.errorTick

        Item {
            width: root.width
            implicitHeight: tabs.implicitHeight
            height: implicitHeight

            Behavior on implicitHeight  {
                NumberAnimation {
                    duration: 320
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutCubic
                }
            }

            StepSwitcher {
                id: tabs

                width: parent.width
                key: root.form.tab === 0 ? "pw" : "sms"
                components: ({
                        "pw": passwordTab,
                        "sms": smsTab
                    })
            }
        }
    }
    Item {
        width: 1
        height: root.compact ? 8 : 18
    }
    Reveal {
        width: root.width
        delay: 160

        OrDivider {
            width: root.width
            label: AuthTexts.orLabel
        }
    }
    Item {
        width: 1
        height: root.compact ? 8 : 18
    }
    Reveal {
        width: root.width
        delay: 220

        SteamButton {
            width: root.width
            label: AuthTexts.steamButton
            busy: false
            onTap: root.form.startSteam()
        }
    }
    Item {
        width: 1
        height: root.compact ? 8 : 22
    }
    Reveal {
        width: root.width
        delay: 280

        Item {
            width: root.width
            implicitHeight: registerRow.implicitHeight

            Row {
                id: registerRow

                anchors.horizontalCenter: parent.horizontalCenter

                AppText {
                    text: AuthTexts.noAccount
                    size: 13.5
                    weight: 500
                    color: PaletteScope.palette.textMuted
                }
                LinkText {
                    text: AuthTexts.registerLink
                    size: 13.5
                    onTap: root.form.showRegister()
                }
            }
        }
    }

    Component {
        id: passwordTab

        Column {
            FormErrorBanner {
                width: parent.width
                message: root.form.error
            }
            AppField {
                id: email

                width: parent.width
                label: AuthTexts.emailLabel
                hint: "you@example.com"
                icon: "mail_rounded"
                ltr: true
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                autofocus: true
                submitMovesFocus: true
                text: root.form.email
                onTextChanged: root.form.email = text
                KeyNavigation.tab: password
            }
            Item {
                width: 1
                height: root.compact ? 6 : 14
            }
            AppField {
                id: password

                width: parent.width
                label: AuthTexts.passwordLabel
                icon: "lock_rounded"
                obscure: true
                ltr: true
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onTextChanged: root.form.setPassword(text)
                onSubmitted: root.form.loginPassword()

                Connections {
                    target: root.form

                    function onPasswordCleared() {
                        password.text = "";
                    }
                }
            }
            Item {
                width: 1
                height: root.compact ? 6 : 10
            }
            Item {
                width: parent.width
                implicitHeight: forgot.implicitHeight

                LinkText {
                    id: forgot

                    anchors.right: parent.right
                    text: AuthTexts.forgotLink
                    size: 12.5
                    onTap: root.form.showForgot()
                }
            }
            Item {
                width: 1
                height: root.compact ? 8 : 18
            }
            PrimaryButton {
                width: parent.width
                label: AuthTexts.loginButton
                icon: "login_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.loginPassword()
            }
        }
    }

    Component {
        id: smsTab

        StepSwitcher {
            key: root.form.codeSent ? "otp" : "phone"
            components: ({
                    "phone": phoneStep,
                    "otp": codeStep
                })
        }
    }

    Component {
        id: phoneStep

        Column {
            FormErrorBanner {
                width: parent.width
                message: root.form.error
            }
            PhoneField {
                width: parent.width
                autofocus: true
                text: root.form.phone
                onTextChanged: root.form.phone = text
                onSubmitted: root.form.sendOtp()
            }
            Item {
                width: 1
                height: root.compact ? 8 : 18
            }
            PrimaryButton {
                width: parent.width
                label: AuthTexts.sendCodeButton
                icon: "send_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.sendOtp()
            }
        }
    }

    Component {
        id: codeStep

        Column {
            FormErrorBanner {
                width: parent.width
                message: root.form.error
            }
            AppText {
                width: parent.width
                text: root.form.codeLine
                size: 13.5
                weight: 500
                lineHeightFactor: 1.7
                color: PaletteScope.palette.textMuted
                wrapMode: Text.Wrap
            }
            Item {
                width: 1
                height: root.compact ? 8 : 16
            }
            CodeCells {
                form: root.form
                onCompleted: root.form.verifyOtp()
            }
            Item {
                width: 1
                height: root.compact ? 8 : 16
            }
            ResendCode {
                anchors.horizontalCenter: parent.horizontalCenter
                countdown: root.form.countdown
            }
            Item {
                width: 1
                height: root.compact ? 8 : 16
            }
            PrimaryButton {
                width: parent.width
                label: AuthTexts.verifyButton
                icon: "verified_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.verifyOtp()
            }
            Item {
                width: 1
                height: root.compact ? 6 : 10
            }
            Item {
                width: parent.width
                implicitHeight: change.implicitHeight

                LinkText {
                    id: change

                    anchors.horizontalCenter: parent.horizontalCenter
                    text: AuthTexts.changeNumber
                    size: 12.5
                    onTap: root.form.changeNumber()
                }
            }
        }
    }
}
