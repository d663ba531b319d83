import QtQuick
import Korvane.App

// The sign-in stage: one glass panel with the form of the moment and, on wide windows, the
// promotional hero beside it. The stage machine owns the model: it makes one for every showing
// and disposes it the moment the stage is left.
Item {
    id: root

    required property AuthScreenModel model

    readonly property bool wide: width >= 1000
    // Below this height (a window lower than 724) the full gaps leave the login form too little
    // room: the panel and the login and registration forms take compact vertical gaps, and both
    // forms show whole down to the smallest window.
    readonly property bool compact: height < 680
    // The panel's inner space above and below the form.
    readonly property real topPadding: compact ? 18 : 30
    readonly property real bottomPadding: compact ? 14 : 26

    // The user's first key or press on the screen tells the flow, which then makes ready what
    // a sign-in leads to.
    FirstInputWatch {
        item: root
        onNoticed: {
            if (root.model)
                root.model.engage();
        }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.wide ? 56 : 20
        anchors.rightMargin: root.wide ? 56 : 20
        anchors.topMargin: 12
        anchors.bottomMargin: 12

        // Reading order: the form at the start (right), the hero after a 56 px gap.
        Item {
            id: formBox

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: root.wide ? 470 : parent.width

            Reveal {
                id: panelReveal

                anchors.centerIn: parent
                width: Math.min(440, formBox.width)
                duration: 800
                offset: Qt.point(0, 36)

                GlassPanel {
                    width: panelReveal.width
                    radius: 28
                    blur: 26
                    strong: true
                    glowColor: PaletteScope.palette.accent

                    Flickable {
                        id: scroller

                        objectName: "formScroller"
                        implicitWidth: panelReveal.width
                        implicitHeight: Math.min(680, formBox.height, contentHeight)
                        contentHeight: root.topPadding + content.implicitHeight + root.bottomPadding
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds

                        // Shows that what lies below the fold can be found.
                        OverflowScrollBar {
                            flickable: scroller
                            barName: "formScrollBar"
                            topPadding: 22
                            bottomPadding: 22
                        }

                        Column {
                            id: content

                            x: 30
                            y: root.topPadding
                            width: scroller.width - 60

                            FormErrorBanner {
                                width: content.width
                                message: root.model ? root.model.error : ""
                            }
                            CrossFadeSwitcher {
                                width: content.width
                                duration: 420
                                slideY: 0.035
                                scaleFrom: 0.97
                                key: root.model ? root.model.view : ""
                                // The forms other than the first are loaded when first shown.
                                components: ({
                                        "login": loginView,
                                        "register": Qt.resolvedUrl("register/RegisterForm.qml"),
                                        "forgot": Qt.resolvedUrl("reset/ForgotForm.qml"),
                                        "steamWaiting": waitingView,
                                        "steamPending": Qt.resolvedUrl("steam_completion/SteamPendingForm.qml")
                                    })
                                propertiesFor: key => key === "login" || key === "register" ? {
                                        "form": root.model.form,
                                        "compact": Qt.binding(() => root.compact)
                                    } : {
                                        "form": root.model.form
                                    }
                                // A form's model lives until its view has faded out.
                                onCurrentChanged: root.model.setFormView(current)
                            }
                        }
                    }
                }
            }
        }
        Loader {
            anchors.left: formBox.right
            anchors.leftMargin: 56
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            active: root.wide
            sourceComponent: SignInHero {
            }
        }
    }

    Component {
        id: loginView

        LoginForm {
        }
    }
    Component {
        id: waitingView

        SteamWaiting {
            property QtObject form
            onCancel: root.model.cancelSteam()
        }
    }
}
