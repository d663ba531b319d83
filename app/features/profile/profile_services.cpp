/*
 * Passes a toast on to the notify callback, and drops it when none is set.
 */
#include "profile_services.h"

namespace korvane {

void ProfileServices::toast(const QString& message, ToastKind kind, const QString& icon) const {
    if (notify) {
        notify(message, kind, icon);
    }
}

}  // namespace korvane
