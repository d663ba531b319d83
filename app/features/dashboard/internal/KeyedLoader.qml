import QtQuick

// Builds its card anew whenever `key` changes, so the card loads again in the same place.
Loader {
    property int key

    onKeyChanged: {
        active = false;
        active = true;
    }
}
