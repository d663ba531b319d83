#pragma once

#include <QCoroSignal>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "features/library/library_controller.h"

namespace korvane::test {

// Opens when released; tasks waiting for it go on then.
class Hold : public QObject {
    Q_OBJECT

public:
    bool released = false;

    void release() {
        released = true;
        Q_EMIT opened();
    }

Q_SIGNALS:
    void opened();
};

// The machine the controller sees in tests: its games, its details, whether the game's process
// runs (as the check starts), what the system opens and the time. Scans, checks and openings
// may be held until released.
struct FakeMachine {
    QList<LocalGame> games;
    DeviceSpecs specs{QStringLiteral("dev-1"),
                      QStringLiteral("desk"),
                      QStringLiteral("Windows 11"),
                      QStringLiteral("Ryzen 7"),
                      8,
                      16.0,
                      QStringLiteral("RTX 3060")};
    bool running = false;
    bool opens = true;
    std::chrono::milliseconds now{1000};
    QPointer<Hold> scanHold;
    QPointer<Hold> checkHold;
    QPointer<Hold> openHold;
    int scans = 0;
    QStringList checkedFolders;
    QList<QUrl> opened;
};

namespace detail {

inline QCoro::Task<> passing(QPointer<Hold> hold) {
    if (hold && !hold->released) {
        co_await qCoro(hold.data(), &Hold::opened);
    }
}

inline QCoro::Task<QList<LocalGame>> scan(std::shared_ptr<FakeMachine> machine) {
    ++machine->scans;
    co_await passing(machine->scanHold);
    // A copy: QCoro moves from a co_returned lvalue.
    QList<LocalGame> games = machine->games;
    co_return games;
}

inline QCoro::Task<DeviceSpecs> specs(std::shared_ptr<FakeMachine> machine) {
    DeviceSpecs specs = machine->specs;
    co_return specs;
}

inline QCoro::Task<bool> check(std::shared_ptr<FakeMachine> machine, QString folder) {
    machine->checkedFolders.append(folder);
    const bool running = machine->running;
    co_await passing(machine->checkHold);
    co_return running;
}

inline QCoro::Task<bool> open(std::shared_ptr<FakeMachine> machine, QUrl uri) {
    machine->opened.append(uri);
    co_await passing(machine->openHold);
    co_return machine->opens;
}

}  // namespace detail

// Collaborators that ask `machine`; short periods so that tests run in milliseconds.
inline LibraryCollaborators collaboratorsOf(std::shared_ptr<FakeMachine> machine) {
    LibraryCollaborators with;
    with.scanner = [machine] { return detail::scan(machine); };
    with.specsLoader = [machine] { return detail::specs(machine); };
    with.processCheck = [machine](QString folder) {
        return detail::check(machine, std::move(folder));
    };
    with.opener = [machine](QUrl uri) { return detail::open(machine, std::move(uri)); };
    with.clock = [machine] { return machine->now; };
    with.pollInterval = std::chrono::milliseconds(10);
    with.notSeenGrace = std::chrono::milliseconds(120000);
    return with;
}

}  // namespace korvane::test
