/*
 * Reduces a system accessibility event to the cloak state of one top-level window. Only events
 * about the window itself count, and a zero handle matches nothing.
 */
#include "cloak_events.h"

namespace korvane::engine {

std::optional<bool> cloakingOf(const WindowEvent& event, NativeHandle topLevel) {
    if (topLevel == 0 || event.window != topLevel || event.object != kObjectIsWindow ||
        event.child != kChildIsSelf) {
        return std::nullopt;
    }
    if (event.event == kEventObjectCloaked) {
        return true;
    }
    if (event.event == kEventObjectUncloaked) {
        return false;
    }
    return std::nullopt;
}

}  // namespace korvane::engine
