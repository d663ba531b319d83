pragma Singleton
import QtQuick

// What glass panels show through them by default: the texture of the launcher's backdrop field,
// set once by the view that shows it (`GlassBackdrop.item = backdrop.glassSource`). It must not
// contain the panels themselves.
QtObject {
    property Item item: null
}
