import QtQuick
import Korvane.App

// A whole number in Persian digits with thousands separators that counts up from zero when
// first shown, and from the number on screen to each new value. Size, weight and colour are
// set as on any AppText.
AppText {
    id: root

    property real value: 0
    property int duration: 1100
    property string suffix
    property real shown: 0
    property bool counting: false

    text: DisplayHelpers.countText(shown, suffix)
    textFormat: Text.PlainText

    Behavior on shown {
        enabled: root.counting

        NumberAnimation {
            duration: root.duration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Curves.easeOutCubic
        }
    }

    Component.onCompleted: {
        counting = true;
        shown = Qt.binding(() => root.value);
    }
}
