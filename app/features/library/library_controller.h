#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

#include "core/device/device_details.h"
#include "core/games/local_game.h"
#include "features/library/library_entry.h"
#include "features/library/play_reports.h"

namespace korvane {

class HostServices;
class Session;

enum class LibraryStatus { needsConsent, idle, scanning, ready, error };

// What the library asks of the machine, replaceable so that tests need no real system. The
// operations must not capture state in coroutine lambdas: a task may outlive the controller.
struct LibraryCollaborators {
    std::function<QCoro::Task<QList<LocalGame>>()> scanner;
    std::function<QCoro::Task<DeviceSpecs>()> specsLoader;
    std::function<QCoro::Task<bool>(QString folder)> processCheck;
    // Hands a launch address to the system; true when something opened it.
    std::function<QCoro::Task<bool>(QUrl uri)> opener;
    // A clock that never goes back, for how long a launched game has not been seen.
    std::function<std::chrono::milliseconds()> clock;
    std::chrono::milliseconds pollInterval{15000};
    std::chrono::milliseconds notSeenGrace{120000};
};

// The game library: the user's consent to the scan, the scan with its report to the platform,
// the platform's records joined with the local games, the starting of a game and the tracking
// of the game being played, which the platform is told about. Notifies through changed() on
// every visible change; after dispose() nothing more.
class LibraryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the shell")

public:
    static constexpr auto kConsentKey = "library.consent";

    // On this machine, opening through the host's URL opener.
    LibraryController(Session& session, HostServices& services, QObject* parent = nullptr);
    LibraryController(Session& session, LibraryCollaborators collaborators,
                      QObject* parent = nullptr);
    ~LibraryController() override;

    LibraryStatus status() const { return status_; }
    const QList<LibraryEntry>& entries() const { return entries_; }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<LibraryEntry>& playing() const { return playing_; }

    // Stores the consent, then scans.
    QCoro::Task<> acceptConsentAndScan();
    // Scans the machine, reports it and joins the platform's records; refused while a scan runs
    // or before the consent.
    QCoro::Task<> scan();
    // Scans when nothing was scanned yet.
    QCoro::Task<> scanIfIdle();
    // Hands the game's launch address to the system and tracks the game; false when nothing
    // opened it.
    QCoro::Task<bool> launch(LibraryEntry entry);
    // Ends the tracked game and clears its report on the platform; never fails.
    QCoro::Task<> stopPlaying();
    // Stops the tracking and the notifications; a report still outstanding is cleared.
    void dispose();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> checkRunning();
    void notify();

    QPointer<Session> session_;
    // The sign-in the controller was made in: the shell's.
    SignIn signIn_;
    LibraryCollaborators with_;
    PlayReports reports_;
    LibraryStatus status_;
    QList<LibraryEntry> entries_;
    std::optional<QString> error_;
    std::optional<LibraryEntry> playing_;
    bool disposed_ = false;
    QTimer pollTimer_;
    std::optional<std::chrono::milliseconds> startedAt_;
    bool seenRunning_ = false;
    // A report of a game being played that was sent and not cleared yet.
    bool reported_ = false;
    // Bumped by every launch and stop, so that a process check answering for an earlier
    // launch is dropped.
    quint64 launches_ = 0;
};

}  // namespace korvane
