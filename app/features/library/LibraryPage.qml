import QtQuick
import Korvane.App

// The games of this machine joined with the platform's records: one list that always scrolls,
// its header (count, rescan, consent, playing bar, tabs and search, error, skeletons or an
// empty view) above the grid of game cards. Shows the shell's library controller through its
// own view-model; holds nothing else.
Item {
    id: page

    required property ShellModel shell
    required property LibraryPageModel pageModel

    readonly property var texts: pageModel.texts
    // The list's inner width: 8 from the left edge, 20 from the right one.
    readonly property real innerWidth: Math.max(0, width - 28)
    readonly property int columns: pageModel.gridColumns(innerWidth)
    readonly property real tileWidth: (innerWidth - 16 * (columns - 1)) / columns
    readonly property real tileHeight: tileWidth / 0.58

    // After the first frame: the first visit after the consent scans.
    Component.onCompleted: Qt.callLater(() => page.pageModel.start())

    GridView {
        id: grid

        objectName: "libraryGrid"
        // One gap wider than the list, so each cell holds a tile and the gap after it; the last
        // column's gap falls outside on the left.
        x: 8 - 16
        y: 4
        width: page.innerWidth + 16
        height: page.height - 4
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        cellWidth: page.tileWidth + 16
        cellHeight: page.tileHeight + 16
        model: page.pageModel.cards
        cacheBuffer: page.tileHeight
        // Whether the user left the list at its top: the header's changes of height then keep
        // it there, rather than moving its first rows out of sight.
        property bool atTop: true

        onMovementEnded: atTop = atYBeginning
        header: header
        footer: Item {
            width: 1
            height: 30 - 16
        }

        delegate: Item {
            id: cell

            required property int index
            required property string title
            required property string store
            required property string sizeText
            required property string cover
            required property string letter
            required property bool persianPatch
            required property bool hasGamePage
            required property bool playing
            required property string runLabel

            width: grid.cellWidth
            height: grid.cellHeight

            GameCard {
                x: 16
                width: page.tileWidth
                height: page.tileHeight
                title: cell.title
                store: cell.store
                sizeText: cell.sizeText
                cover: cell.cover
                letter: cell.letter
                persianPatch: cell.persianPatch
                persianPatchLabel: page.texts.persianPatch
                hasGamePage: cell.hasGamePage
                gamePageTip: page.texts.gamePageTip
                playing: cell.playing
                runLabel: cell.runLabel
                onPlay: page.pageModel.launch(cell.index)
                onOpenGamePage: page.pageModel.openGamePage(cell.index)
            }
        }
    }

    Component {
        id: header

        Item {
            width: grid.width
            height: column.implicitHeight

            onHeightChanged: {
                if (grid.atTop) {
                    Qt.callLater(() => grid.contentY = grid.originY);
                }
            }

            Column {
                id: column

                x: 16
                width: page.innerWidth

                Reveal {
                    width: parent.width
                    height: 44

                    Item {
                        width: parent.width
                        height: 44

                        AppText {
                            anchors.left: parent.left
                            anchors.right: rescan.visible ? rescan.left : parent.right
                            anchors.rightMargin: rescan.visible ? 12 : 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.pageModel.headerText
                            size: 14.5
                            weight: 700
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                        }
                        GhostButton {
                            id: rescan

                            objectName: "rescanButton"
                            anchors.right: parent.right
                            width: 170
                            height: 44
                            visible: !page.pageModel.showsConsent
                            icon: "refresh_rounded"
                            label: page.pageModel.rescanLabel
                            hasAction: !page.pageModel.scanning
                            onTap: page.pageModel.rescan()
                        }
                    }
                }
                Item {
                    width: 1
                    height: 18
                }
                Loader {
                    width: parent.width
                    active: page.pageModel.showsConsent
                    visible: active

                    sourceComponent: Reveal {
                        delay: 80

                        ConsentCard {
                            objectName: "consentCard"
                            width: parent.width
                            texts: page.texts
                            onAgree: page.pageModel.agree()
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: page.pageModel.showsPlaying
                    visible: active

                    sourceComponent: Column {
                        Reveal {
                            width: parent.width

                            PlayingBar {
                                objectName: "playingBar"
                                width: parent.width
                                text: page.pageModel.playingText
                                stopLabel: page.texts.stopPlaying
                                onStop: page.pageModel.stopPlaying()
                            }
                        }
                        Item {
                            width: 1
                            height: 16
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: page.pageModel.showsTabs
                    visible: active

                    sourceComponent: Column {
                        Reveal {
                            width: parent.width
                            delay: 80

                            TabsAndSearch {
                                width: parent.width
                                model: page.pageModel
                            }
                        }
                        Item {
                            width: 1
                            height: 18
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: page.pageModel.showsError
                    visible: active

                    sourceComponent: Column {
                        LibraryErrorCard {
                            objectName: "errorCard"
                            width: parent.width
                            message: page.pageModel.errorText
                            retryLabel: page.texts.retry
                            onRetry: page.pageModel.rescan()
                        }
                        Item {
                            width: 1
                            height: 16
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: page.pageModel.content === LibraryPageModel.Skeletons
                    visible: active

                    sourceComponent: Flow {
                        objectName: "skeletons"
                        spacing: 16
                        bottomPadding: 16

                        Repeater {
                            model: 8

                            Skeleton {
                                width: page.tileWidth
                                height: page.tileHeight
                                radius: 22
                                // Straight on the page, where the cards will be.
                                behind: Contrast.page(PaletteScope.palette)
                            }
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: page.pageModel.content === LibraryPageModel.NoGames || page.pageModel.content === LibraryPageModel.NoMatch
                    visible: active

                    sourceComponent: LibraryEmptyState {
                        readonly property bool noGames: page.pageModel.content === LibraryPageModel.NoGames

                        objectName: "emptyState"
                        icon: noGames ? "sports_esports_rounded" : "search_off_rounded"
                        title: noGames ? page.texts.noGamesTitle : page.texts.noMatchTitle
                        text: noGames ? page.texts.noGamesText : page.texts.noMatchText
                    }
                }
            }
        }
    }
}
