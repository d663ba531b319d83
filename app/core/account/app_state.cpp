#include "app_state.h"

#include <exception>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"

namespace korvane {

namespace {

// Waits for a task and keeps its failure instead of throwing, so that the tasks beside it are
// awaited too.
QCoro::Task<> awaitKeepingFailure(QCoro::Task<> task, std::exception_ptr& failure) {
    try {
        co_await std::move(task);
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
}

}  // namespace

AppState::AppState(Session& session, std::chrono::milliseconds pollInterval, QObject* parent)
    : QObject(parent), session_(&session) {
    poll_.setInterval(pollInterval);
    connect(&poll_, &QTimer::timeout, this, [this] { startDetached(refreshUnseen()); });
    poll_.start();
    refresh();
}

std::optional<QString> AppState::accessToken() const {
    if (!live() || !session_->tokens().has_value()) {
        return std::nullopt;
    }
    return session_->tokens()->accessToken;
}

void AppState::refresh() {
    startDetached(refreshAll());
}

QCoro::Task<> AppState::refreshAll() {
    QCoro::Task<> wallet = refreshWallet();
    QCoro::Task<> score = refreshScore();
    QCoro::Task<> unseen = refreshUnseen();
    std::exception_ptr failure;
    co_await awaitKeepingFailure(std::move(wallet), failure);
    co_await awaitKeepingFailure(std::move(score), failure);
    co_await awaitKeepingFailure(std::move(unseen), failure);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

QCoro::Task<> AppState::refreshWallet() {
    const QPointer<AppState> self(this);
    const std::optional<QString> token = accessToken();
    if (disposed_ || !token.has_value()) {
        co_return;
    }
    try {
        const WalletData wallet = co_await session_->api().myWallet(*token);
        if (self == nullptr || !self->live()) {
            co_return;
        }
        tokenBalance_ = wallet.balance;
        Q_EMIT changed();
    } catch (const ApiException&) {
        // The old value stays; the next refresh tries again.
    }
}

QCoro::Task<> AppState::refreshScore() {
    const QPointer<AppState> self(this);
    const std::optional<QString> token = accessToken();
    if (disposed_ || !token.has_value()) {
        co_return;
    }
    try {
        ScoreSummary score = co_await session_->api().myScore(*token);
        if (self == nullptr || !self->live()) {
            co_return;
        }
        score_ = std::move(score);
        Q_EMIT changed();
    } catch (const ApiException&) {
    }
}

QCoro::Task<> AppState::refreshUnseen() {
    const QPointer<AppState> self(this);
    const std::optional<QString> token = accessToken();
    if (disposed_ || !token.has_value()) {
        co_return;
    }
    try {
        const qint64 count = co_await session_->api().unseenCount(*token);
        if (self == nullptr || !self->live() || count == unseenNotifications_) {
            co_return;
        }
        unseenNotifications_ = int(count);
        Q_EMIT changed();
    } catch (const ApiException&) {
    }
}

void AppState::markNotificationsSeen() {
    if (disposed_ || unseenNotifications_ == 0) {
        return;
    }
    unseenNotifications_ = 0;
    Q_EMIT changed();
}

void AppState::dispose() {
    disposed_ = true;
    poll_.stop();
}

}  // namespace korvane
