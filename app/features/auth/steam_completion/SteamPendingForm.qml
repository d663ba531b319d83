import QtQuick
import Korvane.App

// Finishes a Steam sign-in that no account knows yet: link it to an existing account, or create
// one with a mobile number and an SMS code. Its logic lives in `form`.
Column {
    id: root

    required property SteamPendingFormModel form

    Reveal {
        width: root.width
        delay: 0

        Row {
            width: root.width
            spacing: 14

            SteamAvatar {
                id: avatar

                anchors.verticalCenter: parent.verticalCenter
                imageUrl: root.form.avatarUrl
                initial: root.form.initial
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - avatar.width - 14

                // Aligned to the start edge whatever script the name is in.
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: SteamCompletionTexts.verified
                    size: 12.5
                    weight: 700
                    color: PaletteScope.palette.success
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: root.form.displayName
                    textFormat: Text.PlainText
                    size: 20
                    weight: 900
                    lineHeightFactor: 1.3
                    color: PaletteScope.palette.text
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
    Item {
        width: 1
        height: 10
    }
    Reveal {
        width: root.width
        delay: 80

        AppText {
            width: root.width
            text: SteamCompletionTexts.question
            size: 13.5
            weight: 500
            lineHeightFactor: 1.7
            color: PaletteScope.palette.textMuted
            wrapMode: Text.Wrap
        }
    }
    Item {
        width: 1
        height: 20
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
                key: root.form.step
                components: ({
                        "choose": chooseStep,
                        "phone": phoneStep,
                        "otp": codeStep
                    })
            }
        }
    }
    Item {
        width: 1
        height: 20
    }
    Item {
        width: root.width
        implicitHeight: cancel.implicitHeight

        LinkText {
            id: cancel

            anchors.horizontalCenter: parent.horizontalCenter
            text: AuthTexts.cancel
            size: 13.5
            onTap: root.form.cancel()
        }
    }

    Component {
        id: chooseStep

        Column {
            PrimaryButton {
                width: parent.width
                label: SteamCompletionTexts.wantNew
                icon: "person_add_alt_1_rounded"
                height: 54
                loading: false
                onTap: root.form.chooseNew()
            }
            Item {
                width: 1
                height: 12
            }
            GhostButton {
                width: parent.width
                label: SteamCompletionTexts.linkExisting
                icon: "link_rounded"
                height: 50
                onTap: root.form.linkExisting()
            }
        }
    }

    Component {
        id: phoneStep

        Column {
            FormErrorBanner {
                width: parent.width
                message: root.form.error
            }
            AppText {
                width: parent.width
                text: SteamCompletionTexts.phoneExplain
                size: 13
                weight: 500
                lineHeightFactor: 1.7
                color: PaletteScope.palette.textMuted
                wrapMode: Text.Wrap
            }
            Item {
                width: 1
                height: 14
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
                height: 18
            }
            PrimaryButton {
                width: parent.width
                label: SteamCompletionTexts.sendCodeButton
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
                height: 16
            }
            CodeCells {
                form: root.form
                onCompleted: root.form.registerAccount()
            }
            Item {
                width: 1
                height: 16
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
                label: SteamCompletionTexts.createButton
                icon: "rocket_launch_rounded"
                height: 54
                loading: root.form.busy
                onTap: root.form.registerAccount()
            }
        }
    }
}
