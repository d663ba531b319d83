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

    // Only the boot stage is compiled with the flow, so the first frame waits for nothing
    // else; each other stage is compiled when first needed, if not before.
    readonly property var stageUrls: ({
            [AppFlowModel.Picker]: Qt.resolvedUrl("../theme_picker/ThemePickerScreen.qml"),
            [AppFlowModel.Auth]: Qt.resolvedUrl("../auth/AuthScreen.qml"),
            [AppFlowModel.Home]: Qt.resolvedUrl("../shell/AppShell.qml")
        })
    property var stageComponents: ({
            [AppFlowModel.Boot]: bootStage
        })
    property int shownStage: AppFlowModel.Boot
    readonly property url bannerUrl: Qt.resolvedUrl("../update/UpdateBanner.qml")
    // Kept so that its compilation, started early, is not dropped.
    property Component compiledBanner

    // Compiles off the UI thread the stages not compiled yet; the shell, the largest, only once
    // it is within reach.
    function compileAhead() {
        const compiling = Object.assign({}, flow.stageComponents);
        let added = false;
        for (const stage of [AppFlowModel.Picker, AppFlowModel.Auth, AppFlowModel.Home]) {
            const wanted = stage !== AppFlowModel.Home || flowModel.homeWithinReach();
            if (compiling[stage] === undefined && wanted) {
                compiling[stage] = Qt.createComponent(flow.stageUrls[stage], Component.Asynchronous);
                added = true;
            }
        }
        if (added) {
            flow.stageComponents = compiling;
        }
    }

    // A stage's component ready to make views; one still compiling is waited for.
    function readyStageComponent(stage) {
        const component = stageComponents[stage];
        if (component !== undefined && component.status === Component.Ready) {
            return component;
        }
        return Qt.createComponent(stageUrls[stage]);
    }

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
        Component.onCompleted: GlassBackdrop.item = backdrop.glassSource
    }

    Column {
        anchors.fill: parent

        // Above the stages: a scrolled stage never covers it nor takes its clicks.
        // The clip cuts nothing (its menu and tooltips live in the overlay); it lets the bar draw
        // with the scissored pipelines the clipped stages use, one shader program less.
        AppTitleBar {
            id: titleBar

            z: 1
            clip: true
            width: parent.width
        }

        // A stage view is made with its stage's model, which lives until the view has faded out.
        CrossFadeSwitcher {
            id: stages

            objectName: "stages"
            clip: true
            width: parent.width
            height: parent.height - titleBar.height
            duration: 650
            scaleFrom: 0.965
            fills: true
            animatesFirst: false
            key: flow.shownStage
            components: flow.stageComponents
            // The boot and the picker have no model.
            propertiesFor: stage => flowModel.stageModel !== null ? {
                    "model": flowModel.stageModel
                } : {}
            onCurrentChanged: flowModel.setStageView(current)
        }
    }

    // Never during the boot.
    Loader {
        anchors.fill: parent
        active: flowModel.stage !== AppFlowModel.Boot
        Component.onCompleted: setSource(flow.bannerUrl, {
                "updater": flow.updater
            })
    }

    // The stage shown follows the model's, once the new stage's view can be made.
    Connections {
        target: flowModel

        function onStageChanged() {
            flow.stageComponents = Object.assign({}, flow.stageComponents, {
                    [flowModel.stage]: flow.readyStageComponent(flowModel.stage)
                });
            flow.shownStage = flowModel.stage;
            if (afterFirstFrame.done) {
                compileAfterFade.restart();
            }
        }

        function onHomeCameWithinReach() {
            if (afterFirstFrame.done) {
                flow.compileAhead();
            }
        }
    }

    // After a switch, the stages ahead compile once the new stage has faded in.
    Timer {
        id: compileAfterFade

        objectName: "compileAfterFade"
        interval: stages.duration
        onTriggered: flow.compileAhead()
    }

    Connections {
        target: flowModel.stage === AppFlowModel.Picker ? stages.current : null
        ignoreUnknownSignals: true

        function onContinued() {
            flowModel.pickerContinue();
        }
    }

    // Once the first frame is on the screen, the later stages start compiling: before, the
    // loader thread would take a processor from that frame.
    Connections {
        id: afterFirstFrame

        property bool done: false

        target: done ? null : flow.Window.window

        function onFrameSwapped() {
            afterFirstFrame.done = true;
            flow.compileAhead();
            flow.compiledBanner = Qt.createComponent(flow.bannerUrl, Component.Asynchronous);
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
}
