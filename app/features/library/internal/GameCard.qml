import QtQuick
import Korvane.App

// One game of the library grid: its cover with the store and Persian-patch pills, its title
// and size, the run button and, for a game the platform knows, the link to its page on the
// website. Lifts under the mouse; a green frame marks the game being played.
// On a card too narrow for the run label and its icon beside the link, the run button takes
// the row and the link stands at the cover's bottom end corner.
Item {
    id: root

    property string title
    property string store
    property string sizeText
    property string cover
    property string letter
    property bool persianPatch: false
    property bool hasGamePage: false
    property bool playing: false
    property string runLabel
    property string gamePageTip
    property string persianPatchLabel

    readonly property bool hovered: hover.hovered
    // The run button's label and icon keep 12 px at each end beside the link (the button's
    // implicit width keeps 18).
    readonly property bool linkInRow: root.hasGamePage && runButton.implicitWidth - 12 <= texts.width - gameLink.width - 8

    signal play
    signal openGamePage

    HoverHandler {
        id: hover
    }

    transform: Translate {
        y: root.hovered ? -4 : 0

        Behavior on y {
            NumberAnimation {
                duration: 220
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }
    }

    // Faded in as a whole, so that the shadow is painted once.
    CachedShadows {
        anchors.fill: parent
        z: -1
        opacity: root.hovered ? 1 : 0
        radius: 22
        shadows: [{
                "color": Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.25),
                "offsetY": 10,
                "blur": 24
            }]

        Behavior on opacity {
            NumberAnimation {
                duration: 220
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }
    }

    // The card's content in a layer of its own, cut to the rounded frame.
    Item {
        id: body

        anchors.fill: parent
        layer.enabled: true
        layer.samplerName: "behind"
        layer.effect: RoundedCut {
            radius: 22
        }

        Rectangle {
            anchors.fill: parent
            color: PaletteScope.palette.glass
        }

        Item {
            id: coverArea

            width: parent.width
            anchors.top: parent.top
            anchors.bottom: texts.top

            Image {
                id: picture

                anchors.fill: parent
                source: root.cover
                sourceSize.width: 420
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
            }
            CoverFallback {
                id: fallback

                anchors.fill: parent
                visible: picture.status !== Image.Ready
                letter: root.letter
                loading: picture.status === Image.Loading
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop {
                        position: 0.55
                        color: "transparent"
                    }
                    GradientStop {
                        position: 1
                        color: "#CC000000"
                    }
                }
            }
            Pill {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 10
                label: root.store
                color: "white"
                // On a picture white stays; on the wash of a missing one it takes a shade that
                // reads there.
                behind: fallback.visible ? Contrast.paint(fallback.ends, Contrast.card(PaletteScope.palette)) : []
            }
            Pill {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 10
                visible: root.persianPatch
                label: root.persianPatchLabel
                icon: "translate_rounded"
                color: PaletteScope.palette.success
                solid: true
            }
        }

        Column {
            id: texts

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.bottomMargin: 12
            topPadding: 10

            AppText {
                width: parent.width
                height: 40
                text: root.title
                textFormat: Text.PlainText
                size: 13.5
                weight: 800
                lineHeightFactor: 1.4
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                // At the start edge whatever script the title is in.
                horizontalAlignment: Text.AlignLeft
            }
            AppText {
                visible: root.sizeText.length > 0
                text: root.sizeText
                size: 11.5
                weight: 500
                color: PaletteScope.palette.textMuted
            }
            Item {
                width: 1
                height: 8
            }
            PrimaryButton {
                id: runButton

                objectName: "runButton"
                anchors.left: parent.left
                width: parent.width - (root.linkInRow ? gameLink.width + 8 : 0)
                height: 38
                icon: "play_arrow_rounded"
                label: root.runLabel
                onTap: root.play()
            }
        }

        Rectangle {
            id: gameLink

            objectName: "gameLink"
            visible: root.hasGamePage
            anchors.right: parent.right
            anchors.rightMargin: root.linkInRow ? 12 : 10
            anchors.bottom: root.linkInRow ? parent.bottom : coverArea.bottom
            anchors.bottomMargin: root.linkInRow ? 12 : 10
            width: 38
            height: 38
            radius: 14
            color: PaletteScope.palette.glassStrong
            border.width: 1
            border.color: PaletteScope.palette.border

            AppIcon {
                anchors.centerIn: parent
                name: "open_in_new_rounded"
                size: 18
                color: PaletteScope.palette.textMuted
            }
            MouseArea {
                id: linkArea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.openGamePage()
            }
            HoverTip {
                tipName: "gamePageTip"
                shown: linkArea.containsMouse
                text: root.gamePageTip
            }
        }
    }

    // The frame over the content, so the cover never hides it.
    Rectangle {
        anchors.fill: parent
        radius: 22
        color: "transparent"
        border.width: root.playing ? 2 : 1
        border.color: root.playing ? PaletteScope.palette.success : root.hovered ? Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.6) : PaletteScope.palette.border

        Behavior on border.color {
            ColorAnimation {
                duration: 220
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Curves.easeOutCubic
            }
        }
    }
}
