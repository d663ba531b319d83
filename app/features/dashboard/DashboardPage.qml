import QtQuick
import Korvane.App

// The page a signed-in user sees first: one scrolling page of cards about the account, in two
// columns from 900 px on and in one below, with a confetti layer over all of it. Crossing the
// breakpoint builds every card anew.
Item {
    id: root

    required property ShellModel shell
    required property QtObject pageModel
    readonly property DashboardModel model: pageModel

    readonly property bool twoColumns: DashboardLayout.twoColumns(width)
    // The span of the columns in sight, widened by the reach of a card's shadow and entrance.
    readonly property ShownSpan span: ShownSpan {
        area: content
        top: scroller.contentY - content.y - 120
        bottom: scroller.contentY + scroller.height - content.y + 120
    }
    // The rows of a card reach less far: a row's shadow (18) plus the card's entrance (28).
    readonly property ShownSpan rowSpan: ShownSpan {
        area: content
        top: scroller.contentY - content.y - 48
        bottom: scroller.contentY + scroller.height - content.y + 48
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: content.height + 4 + 30
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovingVerticallyChanged: {
            if (movingVertically) {
                scrollBar.make();
            }
        }

        // Inset 8 on the left, 20 on the right (screen sides).
        Loader {
            id: content

            x: 8
            y: 4
            width: scroller.width - 28
            // The shell makes the page before it lays it out: built at 0 wide, every card would
            // load (and check in) a second time once the page has its width.
            sourceComponent: root.width <= 0 ? null : root.twoColumns ? twoColumnLayout : oneColumnLayout
        }
    }

    // The scroll bar brings in the controls. The style hides it at rest, so it is made the first
    // time the page moves or the pointer reaches the edge it lies on (the strip of its width).
    Loader {
        id: scrollBar

        function make() {
            if (status === Loader.Null) {
                setSource(Qt.resolvedUrl("internal/PageScrollBar.qml"), {
                        "flickable": scroller
                    });
            }
        }
    }
    Item {
        anchors.right: scroller.right
        anchors.top: scroller.top
        anchors.bottom: scroller.bottom
        width: 10

        HoverHandler {
            onHoveredChanged: {
                if (hovered) {
                    scrollBar.make();
                }
            }
        }
    }

    ConfettiBurst {
        trigger: root.model.confetti
    }

    Component {
        id: twoColumnLayout

        // The first column at the start (the right side).
        Row {
            spacing: 18

            CardColumn {
                width: (content.width - 18) * 0.6
                cards: [hero, statsRow, missions, scoreHistory]
                stagger: 0
                span: root.span
            }
            CardColumn {
                width: (content.width - 18) * 0.4
                cards: [streak, friends, steam, referral, quickLinks]
                stagger: 1
                span: root.span
            }
        }
    }

    Component {
        id: oneColumnLayout

        CardColumn {
            width: content.width
            cards: [hero, statsRow, missions, scoreHistory, streak, friends, steam, referral, quickLinks]
            span: root.span
        }
    }

    Component {
        id: hero

        Hero {
            page: root.model
            onAvatarTap: root.model.openProfile()
        }
    }
    Component {
        id: statsRow

        StatsRow {
            page: root.model
        }
    }
    Component {
        id: missions

        KeyedLoader {
            key: root.model.missionsKey
            sourceComponent: Missions {
                page: root.model
                span: root.rowSpan
            }
        }
    }
    Component {
        id: scoreHistory

        ScoreHistory {
            page: root.model
            span: root.rowSpan
        }
    }
    Component {
        id: streak

        StreakCard {
            page: root.model
        }
    }
    Component {
        id: friends

        KeyedLoader {
            key: root.model.friendsKey
            sourceComponent: FriendsCard {
                page: root.model
                span: root.rowSpan
            }
        }
    }
    Component {
        id: steam

        SteamCard {
            page: root.model
            span: root.rowSpan
        }
    }
    Component {
        id: referral

        ReferralCard {
            page: root.model
        }
    }
    Component {
        id: quickLinks

        QuickLinks {
            page: root.model
            span: root.rowSpan
        }
    }
}
