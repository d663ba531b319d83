import QtQuick
import Korvane.App

// The latest lines of the points ledger.
SectionCard {
    id: root

    required property DashboardModel page
    required property ShownSpan span
    readonly property ScoreHistoryModel model: page.createScoreHistory(root)

    title: DashboardTexts.historyTitle
    icon: "history_rounded"
    accent: PaletteScope.palette.accent2

    AsyncPanel {
        load: root.model.source
        placeholder: Component {
            Column {
                spacing: 10

                Repeater {
                    model: 4

                    Skeleton {
                        height: 40
                        radius: 14
                    }
                }
                Item {
                    width: 1
                    height: 0
                }
            }
        }
        builder: Component {
            Column {
                id: view

                property var value
                property var reload

                AppText {
                    width: view.width
                    visible: view.value.rows.length === 0
                    text: DashboardTexts.noHistory
                    wrapMode: Text.Wrap
                    size: 13.5
                    weight: 600
                    color: PaletteScope.palette.textMuted
                }
                Repeater {
                    model: view.value.rows

                    SpanSlot {
                        id: line

                        required property var modelData

                        span: root.span

                        ScoreRow {
                            width: view.width
                            entry: line.modelData
                        }
                    }
                }
            }
        }
    }
}
