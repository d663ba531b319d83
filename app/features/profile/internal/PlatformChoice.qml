import QtQuick
import Korvane.App

// One platform to link an account on: a chip that glows in the platform's colour when chosen.
Rectangle {
    id: choice

    property string label
    property string icon
    property color tint
    property bool selected: false

    signal tap

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 18
    radius: 14
    color: selected ? Qt.rgba(tint.r, tint.g, tint.b, 0.18) : PaletteScope.palette.glass
    border.width: selected ? 1.6 : 1
    border.color: selected ? tint : PaletteScope.palette.border

    Behavior on color {
        enabled: !PaletteScope.blending
        ColorAnimation {
            duration: 220
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }
    Behavior on border.width {
        NumberAnimation {
            duration: 220
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }

    CachedShadows {
        anchors.fill: parent
        z: -1
        radius: choice.radius
        shadows: [{
                "color": Qt.rgba(choice.tint.r, choice.tint.g, choice.tint.b, choice.selected ? 0.3 : 0),
                "blur": 14
            }]
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 7

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: choice.icon
            size: 18
            color: choice.selected ? choice.tint : PaletteScope.palette.textMuted
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: choice.label
            size: 12.5
            weight: choice.selected ? 800 : 600
            lineHeightFactor: 1.3
            color: choice.selected ? PaletteScope.palette.text : PaletteScope.palette.textMuted
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: choice.tap()
    }
}
