import QtQuick

// The pointer side of a button: hover, a press held only while the pointer stays inside, and a
// tap on release inside, only while `live`.
MouseArea {
    id: area

    property bool live: true
    // The click cursor even while not live (the Steam button keeps it when busy).
    property bool alwaysPointing: false
    // The button's pressed look: set on a press while live, cleared on release, cancel and exit.
    property bool held: false

    signal tap

    hoverEnabled: true
    cursorShape: live || alwaysPointing ? Qt.PointingHandCursor : Qt.ArrowCursor
    onPressed: held = live
    onCanceled: held = false
    onExited: held = false
    onReleased: {
        const fire = held && live && containsMouse;
        held = false;
        if (fire)
            tap();
    }
}
