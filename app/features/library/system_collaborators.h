#pragma once

#include <QCoroTask>
#include <QUrl>

#include <functional>

#include "features/library/library_controller.h"

namespace korvane {

class Session;

// The library's collaborators on this machine: the game scanner, the hardware details with the
// session's preferences store, the running-process check, the given opener and a steady clock.
LibraryCollaborators systemCollaborators(Session& session,
                                         std::function<QCoro::Task<bool>(QUrl)> opener);

}  // namespace korvane
