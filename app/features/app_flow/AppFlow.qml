import QtQuick
import Korvane.App

// The home view: the backdrop, the title bar, and below it the stage of the start-up flow
// (boot, theme picker, sign-in, home shell) with a cross-fade between stages; the update
// banner floats above every stage but boot.
Item {
    id: flow

    required property ThemeController theme
    required property Session session
    required property Updater updater

    readonly property AppFlowModel flowModel: flowModel

    AppFlowModel {
        id: flowModel

        session: flow.session
        theme: flow.theme
    }

    // The boot starts once the view is in place; a theme change does not start it again.
    Component.onCompleted: flowModel.start()

    AnimatedBackdrop {
        id: backdrop

        anchors.fill: parent
        Component.onCompleted: GlassBackdrop.item = backdrop
    }

    Column {
        anchors.fill: parent

        // Above the stages: a scrolled stage never covers it nor takes its clicks.
        AppTitleBar {
            id: titleBar

            z: 1
            width: parent.width
        }

        StageCrossFade {
            objectName: "stages"
            clip: true
            width: parent.width
            height: parent.height - titleBar.height
            view: {
                switch (flowModel.stage) {
                case AppFlowModel.Picker:
                    return pickerStage;
                case AppFlowModel.Auth:
                    return authStage;
                case AppFlowModel.Home:
                    return homeStage;
                default:
                    return bootStage;
                }
            }
        }
    }

    // Never during the boot.
    Loader {
        anchors.fill: parent
        active: flowModel.stage !== AppFlowModel.Boot
        sourceComponent: UpdateBanner {
            updater: flow.updater
        }
    }

    Component {
        id: bootStage

        Item {
            Pulse {
                anchors.centerIn: parent
                minOpacity: 0.4

                LogoMark {
                    size: 92
                }
            }
        }
    }

    Component {
        id: pickerStage

        ThemePickerScreen {
            onContinued: flowModel.pickerContinue()
        }
    }

    // The sign-in screen; it tells the stage machine once the session holds the new tokens.
    Component {
        id: authStage

        AuthScreen {
            session: flow.session
            onSignedIn: flowModel.signedIn()
        }
    }

    // Placeholder of the home shell (built by the shell's issue); it calls flowModel.signOut()
    // after it has ended any tracked game.
    Component {
        id: homeStage

        StagePlaceholder {
            title: flow.session.displayName
            actionText: "خروج"
            onAction: flowModel.signOut()
        }
    }
}
