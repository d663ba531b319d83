pragma Singleton
import QtQuick

// What glass panels blur by default: the launcher's backdrop, set once by the view that shows
// it (`GlassBackdrop.item = backdrop.glassSource`). It must not contain the panels themselves.
QtObject {
    property Item item: null
}
