import QtQuick
import QtQuick.Layouts
import Korvane.App

// One navigation entry: icon, label and, for an entry still to come, its "soon" badge. The
// sidebar gives its height.
Item {
    id: button

    required property var entry
    required property bool selected
    required property string badgeText
    signal tapped

    readonly property var p: PaletteScope.palette
    readonly property bool hovered: hover.hovered
    readonly property color foreground: selected ? p.onAccent : entry.comingSoon ? Qt.alpha(p.textMuted, 0.7) : p.text

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: button.hovered && !button.selected ? button.p.glassStrong : "transparent"

        Behavior on color  {
            ColorAnimation {
                duration: 180
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 13

        AppIcon {
            name: button.entry.icon
            size: 22
            color: button.foreground
            scale: button.hovered && !button.selected ? 1.15 : 1

            Behavior on scale  {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutBack
                }
            }
        }
        AppText {
            Layout.fillWidth: true
            size: 14
            weight: button.selected ? 800 : 600
            color: button.foreground
            text: button.entry.label
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Rectangle {
            visible: button.entry.comingSoon
            implicitWidth: soon.implicitWidth + 14
            implicitHeight: soon.implicitHeight + 4
            radius: 10
            color: button.p.border

            AppText {
                id: soon

                anchors.centerIn: parent
                size: 10.5
                weight: 700
                lineHeightFactor: 1.3
                color: button.p.textMuted
                text: button.badgeText
            }
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: button.tapped()
    }
}
