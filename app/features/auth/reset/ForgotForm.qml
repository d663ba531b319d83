import QtQuick
import Korvane.App

// The password reset: the account's mobile number, then the SMS code with the new password, then
// a confirmation. Its logic lives in `form`.
Column {
    id: root

    required property ForgotFormModel form

    Reveal {
        width: root.width
        delay: 0

        FormHeader {
            width: root.width
            title: ResetTexts.title
            subtitle: ResetTexts.subtitle
        }
    }
    Item {
        width: 1
        height: 22
    }
    Shake {
        width: root.width
        trigger: root.form.errorTick

        Item {
            width: root.width
            implicitHeight: steps.implicitHeight
            height: implicitHeight

            Behavior on implicitHeight {
                NumberAnimation {
                    duration: 320
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutCubic
                }
            }

            StepSwitcher {
                id: steps

                width: parent.width
                key: "s" + root.form.step
                components: ({
                        "s0": numberStep,
                        "s1": codeStep,
                        "s2": successStep
                    })
            }
        }
    }
    Item {
        width: 1
        height: 22
    }
    Item {
        width: root.width
        implicitHeight: backLink.implicitHeight
        visible: root.form.step < 2

        LinkText {
            id: backLink

            anchors.horizontalCenter: parent.horizontalCenter
            text: ResetTexts.backToLogin
            size: 13.5
            onTap: root.form.goBack()
        }
    }

    Component {
        id: numberStep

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
                onSubmitted: root.form.request()
            }
            Item {
                width: 1
                height: 18
            }
            PrimaryButton {
                width: parent.width
                label: ResetTexts.sendCodeButton
                icon: "send_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.request()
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
                height: 16
            }
            // A full code waits for the new password: no completion action here.
            CodeCells {
                form: root.form
            }
            Item {
                width: 1
                height: 16
            }
            AppField {
                objectName: "newPassword"
                width: parent.width
                label: ResetTexts.newPasswordLabel
                icon: "lock_reset_rounded"
                obscure: true
                ltr: true
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onTextChanged: root.form.setNewPassword(text)
                onSubmitted: root.form.confirm()
            }
            Item {
                width: 1
                height: 14
            }
            ResendCode {
                anchors.horizontalCenter: parent.horizontalCenter
                countdown: root.form.countdown
            }
            Item {
                width: 1
                height: 16
            }
            PrimaryButton {
                width: parent.width
                label: ResetTexts.changeButton
                icon: "check_circle_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.confirm()
            }
        }
    }

    Component {
        id: successStep

        ResetSuccess {
            onBack: root.form.goBack()
        }
    }
}
