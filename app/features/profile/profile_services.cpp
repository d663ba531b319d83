#include "profile_services.h"

namespace korvane {

QString ProfileServices::accessToken() const {
    if (session == nullptr || !session->tokens()) {
        return {};
    }
    return session->tokens()->accessToken;
}

void ProfileServices::toast(const QString& message, ToastKind kind, const QString& icon) const {
    if (notify) {
        notify(message, kind, icon);
    }
}

}  // namespace korvane
