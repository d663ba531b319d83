import QtQuick
import QtQuick.Layouts
import Korvane.App

// One notification: its type's icon, title, message and age; tinted while unread. Rises into
// place when first built, each later row 70 ms slower.
Item {
    id: row

    required property var record
    required property int index
    required property NotificationsModel notifications
    readonly property var p: PaletteScope.palette
    property real arrival: 0

    implicitHeight: box.implicitHeight + 10
    opacity: arrival

    NumberAnimation on arrival  {
        from: 0
        to: 1
        duration: row.notifications.entranceDuration(row.index)
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Curves.easeOutCubic
    }

    Rectangle {
        id: box

        objectName: "notificationBox"
        y: (1 - row.arrival) * 14
        width: row.width
        implicitHeight: content.implicitHeight + 24
        radius: 16
        color: row.record.seen ? row.p.glass : Qt.alpha(row.p.accent, 0.10)
        border.width: 1
        border.color: row.record.seen ? row.p.border : Qt.alpha(row.p.accent, 0.35)

        RowLayout {
            id: content

            x: 12
            y: 12
            width: box.width - 24
            spacing: 12

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 38
                implicitHeight: 38
                radius: 12
                color: Qt.alpha(row.p.accent, 0.15)

                AppIcon {
                    anchors.centerIn: parent
                    name: row.notifications.iconFor(row.record.type)
                    size: 20
                    color: row.p.accent
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                AppText {
                    objectName: "notificationTitle"
                    width: parent.width
                    size: 13.5
                    weight: 800
                    lineHeightFactor: 1.4
                    wrapMode: Text.Wrap
                    text: row.record.title
                }
                AppText {
                    objectName: "notificationMessage"
                    visible: row.record.message.length > 0
                    width: parent.width
                    size: 12.5
                    weight: 500
                    lineHeightFactor: 1.5
                    color: row.p.textMuted
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    text: row.record.message
                }
                Item {
                    width: 1
                    height: 3
                }
                AppText {
                    objectName: "notificationAge"
                    width: parent.width
                    size: 11
                    weight: 600
                    lineHeightFactor: 1.3
                    color: Qt.alpha(row.p.textMuted, 0.8)
                    text: Kit.timeAgo(row.record.createdAt)
                }
            }
        }
    }
}
