#pragma once

#include <QObject>

#include "core/channels/host_services.h"
#include "core/session/session.h"
#include "features/auth/auth_screen_model.h"

namespace korvane {

// The sign-in screen's model over the session's API client and token store, opening the
// browser through the host's URL opener.
AuthScreenModel* createAuthScreenModel(Session& session, UrlOpener& urls, QObject* parent);

}  // namespace korvane
