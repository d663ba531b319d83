import QtQuick
import Korvane.App

// A choice among a few values: the chosen segment filled with the accent gradient. A tap
// reports its value, also the chosen one's; the caller sets `value`.
Rectangle {
    id: root

    property string value
    property var options: []

    signal changed(string value)

    implicitWidth: row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8
    radius: 14
    color: PaletteScope.palette.glassStrong
    border.width: 1
    border.color: PaletteScope.palette.border

    Row {
        id: row

        anchors.centerIn: parent

        Repeater {
            model: root.options

            Item {
                id: segment

                required property string modelData
                readonly property bool selected: root.value === modelData

                objectName: "segment"
                implicitWidth: caption.implicitWidth + 28
                implicitHeight: caption.implicitHeight + 16

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    gradient: AccentGradient {}
                    opacity: segment.selected ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {
                            duration: 250
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: Curves.easeOutCubic
                        }
                    }
                }
                AppText {
                    id: caption

                    anchors.centerIn: parent
                    text: ProfileTexts.visibility(segment.modelData)
                    textFormat: Text.PlainText
                    size: 12.5
                    weight: segment.selected ? 800 : 600
                    lineHeightFactor: 1.3
                    color: segment.selected ? PaletteScope.palette.onAccent : PaletteScope.palette.textMuted
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: root.changed(segment.modelData)
                }
            }
        }
    }
}
