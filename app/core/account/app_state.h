#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <optional>

#include "core/records/score_records.h"
#include "core/session/session.h"

namespace korvane {

// The signed-in user's account summary: the wallet's token balance, the score with its tier
// and the number of unseen notifications. Loads all three at creation and the unseen count
// again on every tick of its poll; screens ask for a full refresh after actions that change
// them. Once disposed, no request starts and no answer changes anything.
class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the shell")
    // A number, or undefined until the wallet has loaded.
    Q_PROPERTY(QVariant tokenBalance READ tokenBalanceValue NOTIFY changed)
    // A scoreSummary, or undefined until the score has loaded.
    Q_PROPERTY(QVariant score READ scoreValue NOTIFY changed)
    Q_PROPERTY(int unseenNotifications READ unseenNotifications NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds kPollInterval{75000};

    explicit AppState(Session& session, std::chrono::milliseconds pollInterval = kPollInterval,
                      QObject* parent = nullptr);

    Session* session() const { return session_; }
    // The sign-in the summary was made in: the shell's. Its requests go out only in it.
    const SignIn& signIn() const { return signIn_; }
    const std::optional<qint64>& tokenBalance() const { return tokenBalance_; }
    const std::optional<ScoreSummary>& score() const { return score_; }
    int unseenNotifications() const { return unseenNotifications_; }
    QVariant tokenBalanceValue() const { return optionalValue(tokenBalance_); }
    QVariant scoreValue() const { return optionalValue(score_); }

    // The three refreshes side by side; done when all three are. A platform failure keeps the
    // old value; any other failure is passed on once all three have ended.
    QCoro::Task<> refreshAll();
    QCoro::Task<> refreshWallet();
    QCoro::Task<> refreshScore();
    QCoro::Task<> refreshUnseen();
    // Starts refreshAll without waiting for it (after a check-in, a claim, a profile change).
    Q_INVOKABLE void refresh();
    // The notifications panel marked everything seen on the platform: the count is 0, and
    // counts asked for before this moment are ignored.
    void markNotificationsSeen();
    // Stops the poll; answers still on their way change nothing.
    void dispose();

Q_SIGNALS:
    void changed();

private:
    bool live() const { return !disposed_ && session_ != nullptr; }

    QPointer<Session> session_;
    SignIn signIn_;
    QTimer poll_;
    std::optional<qint64> tokenBalance_;
    std::optional<ScoreSummary> score_;
    int unseenNotifications_ = 0;
    // Rises with each marking of everything seen.
    int markings_ = 0;
    bool disposed_ = false;
};

}  // namespace korvane
