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
    required property HostServices services

    readonly property AppFlowModel flowModel: flowModel

    AppFlowModel {
        id: flowModel

        session: flow.session
        theme: flow.theme
        updater: flow.updater
        services: flow.services
        toasts: Toast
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

        // A stage view is made with its stage's model and keeps it while it fades out.
        CrossFadeSwitcher {
            objectName: "stages"
            clip: true
            width: parent.width
            height: parent.height - titleBar.height
            duration: 650
            scaleFrom: 0.965
            fills: true
            animatesFirst: false
            key: flowModel.stage
            components: ({
                    [AppFlowModel.Boot]: bootStage,
                    [AppFlowModel.Picker]: pickerStage,
                    [AppFlowModel.Auth]: authStage,
                    [AppFlowModel.Home]: homeStage
                })
            // The boot and the picker have no model.
            propertiesFor: stage => flowModel.stageModel !== null ? {
                    "model": flowModel.stageModel
                } : {}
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

    Component {
        id: authStage

        AuthScreen {
        }
    }

    Component {
        id: homeStage

        AppShell {
        }
    }
}
