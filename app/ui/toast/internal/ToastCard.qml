import QtQuick
import Korvane.App

// A notice card: rises in over 300 ms when created, sinks away over 420 ms once `leaving`. At
// most 520 px wide; a long message wraps.
Item {
    id: root

    property string message
    // "success", "error" or "info".
    property string kind: "info"
    property string icon
    property bool leaving: false

    readonly property var p: PaletteScope.palette
    readonly property color kindColor: kind === "success" ? p.success : kind === "error" ? p.danger : p.accent
    property real progress: 0
    readonly property real rise: Toast.rise(progress)

    width: Math.min(520, row.implicitWidth + 36)
    height: row.height + 26
    opacity: Math.max(0, Math.min(1, progress))
    scale: 0.92 + 0.08 * rise
    transform: Translate {
        y: (1 - root.rise) * 30
    }

    NumberAnimation on progress {
        to: 1
        duration: 300
    }
    NumberAnimation on progress {
        running: root.leaving
        to: 0
        duration: 420
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: root.p.isDark ? "#111826" : "white"
        border.width: 1
        border.color: Qt.rgba(root.kindColor.r, root.kindColor.g, root.kindColor.b, 0.6)

        BoxShadow {
            z: -1
            radius: 18
            color: Qt.rgba(root.kindColor.r, root.kindColor.g, root.kindColor.b, 0.3)
            offsetY: 10
            blur: 28
        }
    }

    Row {
        id: row

        readonly property real textRoom: 520 - 36 - icon.width - spacing

        anchors.centerIn: parent
        spacing: 11
        // The overlay lies outside the mirrored root.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        AppIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 22
            color: root.kindColor
        }
        AppText {
            objectName: "toastMessage"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.textRoom)
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            size: 14
            weight: 700
        }
    }
}
