#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "core/session/sign_in.h"

namespace korvane {

// One report's place in the line.
class ReportTurn : public QObject {
    Q_OBJECT

public:
    bool done = false;

Q_SIGNALS:
    void finished();
};

// Tells the platform which game is being played (none: play has ended). Reports go one after
// another, so a slow report never lands after a newer one. A report outlives its sender and
// never fails: every error is swallowed.
class PlayReports {
public:
    explicit PlayReports(SignIn signIn) : signIn_(std::move(signIn)) {}

    // Queues the report at once; the task ends when it has been answered.
    QCoro::Task<> send(std::optional<QString> gameId);

private:
    SignIn signIn_;
    std::shared_ptr<ReportTurn> last_;
};

}  // namespace korvane
