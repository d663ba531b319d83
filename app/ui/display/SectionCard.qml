import QtQuick
import Korvane.App

// The titled glass card around a section: an icon box, the title, an optional trailing item at
// the end of the title row, then the content, which takes the card's inner width. Lifts
// slightly under the mouse.
Item {
    id: root

    property string title
    property string icon
    property Item trailing: null
    default property Item content: null
    property real padding: 22
    property color accent: PaletteScope.palette.accent

    readonly property bool hovered: hover.hovered

    implicitHeight: panel.implicitHeight

    onContentChanged: {
        if (content) {
            content.parent = body;
            content.width = Qt.binding(() => body.width);
        }
    }
    onTrailingChanged: {
        if (trailing) {
            trailing.parent = trailingSlot;
            trailing.anchors.verticalCenter = trailingSlot.verticalCenter;
        }
    }

    HoverHandler {
        id: hover
    }

    GlassPanel {
        id: panel

        width: root.width
        padding: root.padding
        radius: 24
        blur: 26
        solid: true
        borderColor: root.hovered ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.45) : PaletteScope.palette.border
        transform: Translate {
            y: root.hovered ? -3 : 0

            Behavior on y {
                NumberAnimation {
                    duration: 260
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutCubic
                }
            }
        }

        Column {
            width: parent.width
            spacing: 16

            Row {
                width: parent.width
                spacing: 11

                Rectangle {
                    id: iconBox

                    width: 34
                    height: 34
                    radius: 11
                    color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.16)

                    AppIcon {
                        anchors.centerIn: parent
                        name: root.icon
                        size: 19
                        color: root.accent
                    }
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - iconBox.width - parent.spacing - (trailingSlot.visible ? trailingSlot.width + parent.spacing : 0)
                    text: root.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    size: 15.5
                    weight: 800
                }
                Item {
                    id: trailingSlot

                    visible: root.trailing !== null
                    width: root.trailing ? root.trailing.width : 0
                    height: iconBox.height
                }
            }

            Item {
                id: body

                width: parent.width
                height: root.content ? root.content.height : 0
            }
        }
    }
}
