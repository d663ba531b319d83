import QtQuick
import Korvane.App

// The tinted box of the form banners: an icon at the start edge and a wrapped message.
Rectangle {
    id: box

    property string message
    property string icon
    property color tone
    property color textColor: tone
    property real fillAlpha
    property real borderAlpha

    implicitHeight: label.implicitHeight + 22
    radius: 14
    color: Qt.rgba(tone.r, tone.g, tone.b, fillAlpha)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, borderAlpha)

    AppIcon {
        id: glyph

        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: box.icon
        size: 19
        color: box.tone
    }

    AppText {
        id: label

        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: box.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        size: 13
        weight: 600
        lineHeightFactor: 1.6
        color: box.textColor
    }
}
