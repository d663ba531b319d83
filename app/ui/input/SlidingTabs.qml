import QtQuick
import Korvane.App

// A segmented switch: an accent pill slides under the selected tab. It keeps no selection of
// its own: a tap reports the tab (also the selected one) and the caller sets `index`.
Item {
    id: root

    property var labels: []
    // One icon name per tab, or none.
    property var icons: []
    property int index: 0

    readonly property real tabWidth: labels.length > 0 ? inner.width / labels.length : 0

    signal changed(int index)

    implicitWidth: 320
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: PaletteScope.palette.glass
        border.width: 1
        border.color: PaletteScope.palette.border
    }

    Item {
        id: inner

        anchors.fill: parent
        anchors.margins: 4

        Rectangle {
            id: pill

            objectName: "pill"
            // The selected slot, animated; the pill's place follows it and the tab width at once.
            property real slot: root.index

            // Measured from the start edge, which is the right one when mirrored.
            x: inner.LayoutMirroring.enabled ? inner.width - (slot + 1) * root.tabWidth : slot * root.tabWidth
            width: root.tabWidth
            height: inner.height
            radius: 12
            gradient: AccentGradient {}

            Behavior on slot {
                NumberAnimation {
                    duration: 380
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Curves.easeOutBack
                }
            }

            CachedShadows {
                anchors.fill: parent
                z: -1
                radius: pill.radius
                shadows: [{
                        "color": Qt.rgba(PaletteScope.palette.accent.r, PaletteScope.palette.accent.g, PaletteScope.palette.accent.b, 0.35),
                        "offsetY": 5,
                        "blur": 16
                    }]
            }
        }

        Row {
            anchors.fill: parent

            Repeater {
                model: root.labels

                Item {
                    id: cell

                    required property int index
                    required property string modelData
                    readonly property bool selected: index === root.index
                    readonly property color ink: selected ? PaletteScope.palette.onAccent : PaletteScope.palette.textMuted

                    width: root.tabWidth
                    height: inner.height

                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.icons.length > cell.index
                            name: visible ? root.icons[cell.index] : ""
                            size: 17
                            color: cell.ink

                            Behavior on color {
                                enabled: !PaletteScope.blending
                                ColorAnimation {
                                    duration: 250
                                }
                            }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: cell.modelData
                            size: 13.5
                            weight: cell.selected ? 800 : 600
                            color: cell.ink

                            Behavior on color {
                                enabled: !PaletteScope.blending
                                ColorAnimation {
                                    duration: 250
                                }
                            }
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.changed(cell.index)
                    }
                }
            }
        }
    }
}
