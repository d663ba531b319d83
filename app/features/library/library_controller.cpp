/*
 * Drives the library through its states: needsConsent, then idle, then scanning, ending in ready
 * or error. A scan runs the collaborators in order: scanner, specsLoader, the device sync, then
 * the installed-games read. It then merges local games with the platform's records. launch() opens
 * a game's URI, records it as playing, reports it through PlayReports and starts the poll timer.
 * Each poll runs checkRunning(), which ends the session through stopPlaying(). After every await,
 * the code checks that the controller still exists and is not disposed before touching state.
 */
#include "library_controller.h"

#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/channels/host_services.h"
#include "core/channels/url_gate.h"
#include "core/prefs/prefs.h"
#include "core/records/request_inputs.h"
#include "core/session/authorised_call.h"
#include "core/session/session.h"
#include "features/library/library_texts.h"
#include "features/library/merge_library.h"
#include "features/library/system_collaborators.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// Steam games are reported by id and Epic games by name. Any other source is left out of the
// report.
DeviceReport deviceReport(const DeviceSpecs& specs, const QList<LocalGame>& games) {
    DeviceReport report;
    report.deviceId = specs.deviceId;
    report.deviceName = specs.deviceName;
    report.os = specs.os;
    report.cpu = specs.cpu;
    report.cpuCores = specs.cpuCores;
    report.ramGb = specs.ramGb;
    report.gpu = specs.gpu;
    for (const LocalGame& game : games) {
        if (game.source == u"steam"_s) {
            report.steamAppIds.append(game.id);
        } else if (game.source == u"epic"_s) {
            report.epicTitles.append(game.name);
        }
    }
    return report;
}

// An empty folder would match every process of the drive.
std::optional<QString> folderOf(const LibraryEntry& entry) {
    // An entry without a folder is never polled, so it stays playing until stopPlaying().
    const auto& folder = entry.local.installDir;
    return folder && !folder->isEmpty() ? folder : std::nullopt;
}

}  // namespace

LibraryController::LibraryController(Session& session, LibraryCollaborators collaborators,
                                     QObject* parent)
    : QObject(parent),
      session_(&session),
      signIn_(session.currentSignIn()),
      with_(std::move(collaborators)),
      reports_(signIn_),
      status_(session.prefs().boolean(QString::fromLatin1(kConsentKey)) == true
                  ? LibraryStatus::idle
                  : LibraryStatus::needsConsent) {
    pollTimer_.setInterval(with_.pollInterval);
    // The timer only runs after a launch with a folder. Each timeout starts an independent check.
    connect(&pollTimer_, &QTimer::timeout, this, [this] { startDetached(checkRunning()); });
}

LibraryController::LibraryController(Session& session, HostServices& services, QObject* parent)
    : LibraryController(
          session,
          systemCollaborators(
              session, [&urls = services.urls()](QUrl uri) { return urls.open(std::move(uri)); }),
          parent) {}

LibraryController::~LibraryController() = default;

QCoro::Task<> LibraryController::acceptConsentAndScan() {
    // A second tap while the first one's scan runs changes nothing.
    if (status_ != LibraryStatus::needsConsent || !session_) {
        co_return;
    }
    // The status must leave needsConsent before scan(), which refuses to run in that state.
    session_->prefs().setBoolean(QString::fromLatin1(kConsentKey), true);
    status_ = LibraryStatus::idle;
    notify();
    co_await scan();
}

QCoro::Task<> LibraryController::scan() {
    // This refusal also makes a scan already in progress ignore a repeated request.
    if (status_ == LibraryStatus::scanning || status_ == LibraryStatus::needsConsent) {
        co_return;
    }
    const QPointer<LibraryController> self(this);
    status_ = LibraryStatus::scanning;
    error_.reset();
    notify();

    std::optional<QString> failure;
    try {
        const QList<LocalGame> local = co_await with_.scanner();
        // The controller may have been deleted or disposed during the await. If so, it returns
        // without touching members or emitting.
        if (!self || disposed_) {
            co_return;
        }
        const DeviceSpecs specs = co_await with_.specsLoader();
        if (!self || disposed_) {
            co_return;
        }
        // signIn_ is the sign-in captured at construction, not the session's current one.
        auto syncing = authorised(signIn_, &ApiClient::syncDevice, deviceReport(specs, local));
        co_await std::move(syncing);
        if (!self || disposed_) {
            co_return;
        }
        auto reading = authorised(signIn_, &ApiClient::myInstalledGames);
        const QList<LibraryGame> games = co_await std::move(reading);
        if (!self || disposed_) {
            co_return;
        }
        // Only a fully successful scan replaces the entries and reaches ready.
        entries_ = mergeLibrary(local, games);
        status_ = LibraryStatus::ready;
    } catch (const ApiException& apiFailure) {
        failure = apiFailure.message();
    } catch (...) {
        failure = library_texts::kScanFailed;
    }
    if (!self || disposed_) {
        co_return;
    }
    // On failure the previous entries are kept, so a rescan error doesn't empty the grid.
    if (failure) {
        error_ = failure;
        status_ = LibraryStatus::error;
    }
    notify();
}

QCoro::Task<> LibraryController::scanIfIdle() {
    if (status_ == LibraryStatus::idle) {
        co_await scan();
    }
}

QCoro::Task<bool> LibraryController::launch(LibraryEntry entry) {
    const QUrl uri(entry.local.launchUri, QUrl::StrictMode);
    // URIs that fail StrictMode parsing or isGameLaunchUrl() are rejected before the opener is
    // called.
    if (!isGameLaunchUrl(uri)) {
        co_return false;
    }
    const QPointer<LibraryController> self(this);
    bool opened = false;
    try {
        // An opener that throws counts as not opened.
        opened = co_await with_.opener(uri);
    } catch (...) {
        opened = false;
    }
    // After disposal, a successful open still returns true, but nothing is tracked.
    if (!opened || !self || disposed_) {
        co_return opened;
    }

    playing_ = entry;
    startedAt_ = with_.clock();
    seenRunning_ = false;
    // The bump makes any process check still awaiting for the previous game drop its answer.
    ++launches_;
    notify();

    // A game known to the platform is reported. Launching an unknown game instead clears the
    // earlier report.
    if (entry.game) {
        startDetached(reports_.send(entry.game->id));
        reported_ = true;
    } else if (reported_) {
        // The game this one replaces must not stay "being played" on the platform.
        startDetached(reports_.send(std::nullopt));
        reported_ = false;
    }
    // Stopping first restarts the interval for the new game. It also stops polling when the new
    // game has no folder.
    pollTimer_.stop();
    if (folderOf(entry)) {
        pollTimer_.start();
    }
    co_return true;
}

QCoro::Task<> LibraryController::checkRunning() {
    if (!playing_ || !startedAt_) {
        co_return;
    }
    const std::optional<QString> folder = folderOf(*playing_);
    if (!folder) {
        co_return;
    }
    const QPointer<LibraryController> self(this);
    // The launch generation is captured so a result that arrives after a relaunch or stop can be
    // recognised and dropped.
    const quint64 launch = launches_;
    const bool running = co_await with_.processCheck(*folder);
    if (!self || disposed_ || launch != launches_) {
        co_return;
    }
    if (running) {
        seenRunning_ = true;
    } else if (seenRunning_ || with_.clock() - *startedAt_ > with_.notSeenGrace) {
        co_await stopPlaying();
    }
}

QCoro::Task<> LibraryController::stopPlaying() {
    // exchange() reads and clears the flag together, so the clearing report is sent only once.
    const bool clear = std::exchange(reported_, false);
    pollTimer_.stop();
    playing_.reset();
    startedAt_.reset();
    ++launches_;
    notify();
    if (clear) {
        co_await reports_.send(std::nullopt);
    }
}

void LibraryController::dispose() {
    disposed_ = true;
    pollTimer_.stop();
    // The outstanding report is cleared without awaiting, since dispose() is synchronous.
    if (std::exchange(reported_, false)) {
        startDetached(reports_.send(std::nullopt));
    }
}

void LibraryController::notify() {
    // After dispose() no signal is emitted, even by tasks still finishing.
    if (!disposed_) {
        Q_EMIT changed();
    }
}

}  // namespace korvane
