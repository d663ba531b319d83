import QtQuick
import Korvane.App

// The registration form: a mobile number confirmed by an SMS code, or an e-mail and a password;
// the Steam button and the link back to login. Its logic lives in `form`.
Column {
    id: root

    required property RegisterFormModel form
    // In a low window the gaps shrink, so that the whole form shows without scrolling.
    property bool compact

    Reveal {
        width: root.width
        delay: 0

        FormHeader {
            width: root.width
            title: RegisterTexts.title
            subtitle: RegisterTexts.subtitle
        }
    }
    Item {
        width: 1
        height: root.compact ? 10 : 22
    }
    Reveal {
        width: root.width
        delay: 80

        SlidingTabs {
            width: root.width
            labels: [RegisterTexts.tabPhone, RegisterTexts.tabEmail]
            icons: ["phone_iphone_rounded", "alternate_email_rounded"]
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
            implicitHeight: root.form.tab === 0 ? mobileTab.implicitHeight : emailTab.implicitHeight
            height: implicitHeight

            Behavior on implicitHeight  {
                NumberAnimation {
                    duration: 320
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutCubic
                }
            }

            KeptTab {
                id: mobileTab

                width: parent.width
                shown: root.form.tab === 0

                StepSwitcher {
                    width: mobileTab.width
                    key: root.form.codeSent ? "otp" : "details"
                    components: ({
                            "details": detailsStep,
                            "otp": codeStep
                        })
                }
            }
            KeptTab {
                id: emailTab

                width: parent.width
                shown: root.form.tab === 1

                Column {
                    width: emailTab.width

                    FormErrorBanner {
                        width: parent.width
                        message: root.form.error
                    }
                    AppField {
                        width: parent.width
                        label: AuthTexts.emailLabel
                        hint: "you@example.com"
                        icon: "mail_rounded"
                        ltr: true
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        submitMovesFocus: true
                        text: root.form.email
                        onTextChanged: root.form.email = text
                    }
                    Item {
                        width: 1
                        height: root.compact ? 6 : 14
                    }
                    LatinEntryField {
                        width: parent.width
                        label: RegisterTexts.usernameLabel
                        hint: RegisterTexts.usernameHint
                        icon: "person_rounded"
                        maxLength: 30
                        submitMovesFocus: true
                        text: root.form.emailUsername
                        onTextChanged: root.form.emailUsername = text
                    }
                    Item {
                        width: 1
                        height: root.compact ? 6 : 14
                    }
                    AppField {
                        objectName: "emailPassword"
                        width: parent.width
                        label: RegisterTexts.passwordLabel
                        icon: "lock_rounded"
                        obscure: true
                        ltr: true
                        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        submitMovesFocus: true
                        onTextChanged: root.form.setPassword(text)
                    }
                    Item {
                        width: 1
                        height: root.compact ? 6 : 14
                    }
                    LatinEntryField {
                        width: parent.width
                        label: RegisterTexts.referralLabel
                        hint: RegisterTexts.referralHint
                        icon: "card_giftcard_rounded"
                        maxLength: 20
                        text: root.form.referral
                        onTextChanged: root.form.referral = text
                        onSubmitted: root.form.registerEmail()
                    }
                    Item {
                        width: 1
                        height: root.compact ? 8 : 18
                    }
                    PrimaryButton {
                        width: parent.width
                        label: RegisterTexts.createButton
                        icon: "rocket_launch_rounded"
                        height: 54
                        loading: root.form.busy
                        onTap: root.form.registerEmail()
                    }
                }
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
            label: RegisterTexts.steamButton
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
            implicitHeight: loginRow.implicitHeight

            Row {
                id: loginRow

                anchors.horizontalCenter: parent.horizontalCenter

                AppText {
                    text: RegisterTexts.haveAccount
                    size: 13.5
                    weight: 500
                    color: PaletteScope.palette.textMuted
                }
                LinkText {
                    text: RegisterTexts.loginLink
                    size: 13.5
                    onTap: root.form.showLogin()
                }
            }
        }
    }

    Component {
        id: detailsStep

        Column {
            FormErrorBanner {
                width: parent.width
                message: root.form.error
            }
            LatinEntryField {
                width: parent.width
                label: RegisterTexts.usernameLabel
                hint: RegisterTexts.usernameHint
                icon: "person_rounded"
                maxLength: 30
                autofocus: true
                submitMovesFocus: true
                text: root.form.username
                onTextChanged: root.form.username = text
            }
            Item {
                width: 1
                height: root.compact ? 6 : 14
            }
            PhoneField {
                width: parent.width
                submitMovesFocus: true
                text: root.form.phone
                onTextChanged: root.form.phone = text
            }
            Item {
                width: 1
                height: root.compact ? 6 : 14
            }
            LatinEntryField {
                width: parent.width
                label: RegisterTexts.referralLabel
                hint: RegisterTexts.referralHint
                icon: "card_giftcard_rounded"
                maxLength: 20
                text: root.form.referral
                onTextChanged: root.form.referral = text
                onSubmitted: root.form.sendOtp()
            }
            Item {
                width: 1
                height: root.compact ? 8 : 18
            }
            PrimaryButton {
                width: parent.width
                label: RegisterTexts.sendCodeButton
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
                onCompleted: root.form.registerPhone()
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
                label: RegisterTexts.createButton
                icon: "rocket_launch_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.registerPhone()
            }
            Item {
                width: 1
                height: root.compact ? 6 : 10
            }
            Item {
                width: parent.width
                implicitHeight: edit.implicitHeight

                LinkText {
                    id: edit

                    anchors.horizontalCenter: parent.horizontalCenter
                    text: RegisterTexts.editAgain
                    size: 12.5
                    onTap: root.form.editAgain()
                }
            }
        }
    }
}
