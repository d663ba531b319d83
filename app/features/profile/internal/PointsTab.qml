import QtQuick
import Korvane.App

// The points and tokens tab: the points history and the token wallet, side by side from a
// width of 860, else one above the other.
Grid {
    id: tab

    required property ProfilePageModel page
    readonly property var p: PaletteScope.palette
    readonly property bool wide: width >= 860
    readonly property real cardWidth: wide ? (width - 18) / 2 : width

    columns: wide ? 2 : 1
    columnSpacing: 18
    rowSpacing: 18

    PointsTabModel {
        id: points

        page: tab.page
    }

    Component {
        id: rowsPlaceholder

        Column {
            spacing: 10

            Repeater {
                model: 5

                Skeleton {
                    height: 38
                    radius: 12
                }
            }
        }
    }

    SectionCard {
        width: tab.cardWidth
        title: ProfileTexts.all.historyCard
        icon: "bolt_rounded"

        AsyncPanel {
            load: points.history
            placeholder: rowsPlaceholder
            builder: Component {
                Column {
                    id: history

                    property var value
                    property var reload

                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        visible: history.value !== undefined && history.value.length === 0
                        text: ProfileTexts.all.noHistory
                        size: 13.5
                        weight: 600
                        color: tab.p.textMuted
                    }
                    Repeater {
                        model: history.value

                        LedgerRow {
                            required property var modelData

                            width: history.width
                            row: modelData
                        }
                    }
                }
            }
        }
    }

    SectionCard {
        width: tab.cardWidth
        title: ProfileTexts.all.walletCard
        icon: "toll_rounded"
        accent: "#FFB84D"

        AsyncPanel {
            load: points.wallet
            placeholder: rowsPlaceholder
            builder: Component {
                Column {
                    id: wallet

                    property var value
                    property var reload

                    RoundedBox {
                        width: wallet.width
                        height: balance.implicitHeight + 36
                        radius: 20
                        borderWidth: 1
                        borderColor: Qt.rgba(1, 0.722, 0.302, 0.5)
                        gradientStart: Qt.point(0, 0)
                        gradientEnd: Qt.point(width, 0)
                        startColor: Qt.rgba(1, 0.722, 0.302, 0.3)
                        endColor: Qt.rgba(1, 0.42, 0.239, 0.14)

                        Row {
                            id: balance

                            // The start side: the right one when mirrored.
                            anchors.left: parent.left
                            anchors.leftMargin: 18
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 14

                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "toll_rounded"
                                size: 34
                                color: "#FFC857"
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter

                                AppText {
                                    anchors.left: parent.left
                                    text: ProfileTexts.all.balance
                                    size: 12
                                    weight: 600
                                    color: tab.p.textMuted
                                }
                                CountUp {
                                    anchors.left: parent.left
                                    value: wallet.value ? wallet.value.balance : 0
                                    suffix: ProfileTexts.all.tokenSuffix
                                    size: 28
                                    weight: 900
                                    lineHeightFactor: 1.2
                                }
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: 10
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        visible: wallet.value !== undefined && wallet.value.rows.length === 0
                        text: ProfileTexts.all.noTransactions
                        size: 13.5
                        weight: 600
                        color: tab.p.textMuted
                    }
                    Repeater {
                        model: wallet.value ? wallet.value.rows : []

                        LedgerRow {
                            required property var modelData

                            width: wallet.width
                            row: modelData
                        }
                    }
                }
            }
        }
    }
}
