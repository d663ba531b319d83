import QtQuick
import Korvane.App

// The asynchronous panel's usual placeholder: three lines of skeleton at the start side.
Column {
    width: parent ? parent.width : 0

    Skeleton {
        anchors.left: parent.left
        width: 160
        height: 18
        radius: 10
    }
    Item {
        width: 1
        height: 12
    }
    Skeleton {
        height: 14
        radius: 10
    }
    Item {
        width: 1
        height: 8
    }
    Skeleton {
        anchors.left: parent.left
        width: 220
        height: 14
        radius: 10
    }
}
