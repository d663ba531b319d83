import QtQuick
import QtQuick.Layouts
import Korvane.App

// A row of the sidebar's lower part that lights up under the pointer: its icon, label, a
// flexible gap and a trailing part (an icon, or a note).
Item {
    id: row

    property string icon
    property string label
    property string trailingIcon
    property string note
    property bool busy: false
    property real verticalPadding: 9
    signal tapped

    readonly property var p: PaletteScope.palette

    implicitHeight: content.implicitHeight + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: hover.hovered ? row.p.glassStrong : "transparent"

        Behavior on color  {
            ColorAnimation {
                duration: 150
            }
        }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Item {
            implicitWidth: 18
            implicitHeight: 18

            AppIcon {
                visible: !row.busy
                name: row.icon
                size: 18
                color: row.p.textMuted
            }
            SpinnerArc {
                anchors.fill: parent
                visible: row.busy
                color: row.p.accent
                strokeWidth: 2

                RotationAnimator on rotation  {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: row.busy && row.visible
                }
            }
        }
        AppText {
            size: 12.5
            weight: 600
            color: row.p.textMuted
            text: row.label
        }
        Item {
            Layout.fillWidth: true
        }
        AppIcon {
            visible: row.trailingIcon.length > 0
            name: row.trailingIcon
            size: 14
            color: Qt.alpha(row.p.textMuted, 0.6)
        }
        AppText {
            visible: row.note.length > 0
            size: 11.5
            weight: 600
            color: Qt.alpha(row.p.textMuted, 0.75)
            text: row.note
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: row.tapped()
    }
}
