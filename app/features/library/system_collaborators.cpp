/*
 * Gathers the real implementations the library controller depends on into one LibraryCollaborators
 * value. The fields are the scanner, the device-spec loader, the process check, the opener and a
 * clock.
 */
#include "system_collaborators.h"

#include "core/device/process_check.h"
#include "core/games/game_scanner.h"
#include "core/session/session.h"

namespace korvane {

LibraryCollaborators systemCollaborators(Session& session,
                                         std::function<QCoro::Task<bool>(QUrl)> opener) {
    LibraryCollaborators with;
    // Wrapped in a lambda so that every call runs a fresh scan.
    with.scanner = [] { return scanInstalledGames(); };
    // The store lives as long as the run.
    with.specsLoader = [&prefs = session.prefs()] { return collectDeviceSpecs(prefs); };
    with.processCheck = isAnyProcessRunningFrom;
    with.opener = std::move(opener);
    // steady_clock's epoch is not fixed, so only differences between two readings mean anything;
    // the cast truncates to whole milliseconds.
    with.clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    return with;
}

}  // namespace korvane
