/*
 * Holds the signed-in user's token balance, score and unseen-notification count, each filled by
 * its own refresh coroutine through an authorised platform call. Every refresh checks live() and
 * the sign-in before asking, and checks a QPointer to itself after the answer, so an answer that
 * lands after dispose() or destruction changes nothing. A successful change emits changed(). The
 * poll timer refreshes only the unseen count. markings_ lets markNotificationsSeen() invalidate
 * counts that are still on their way.
 */
#include "app_state.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/session/authorised_call.h"

namespace korvane {

namespace {

// Waits for a task and keeps its failure instead of throwing, so that the tasks beside it are
// awaited too.
QCoro::Task<> awaitKeepingFailure(QCoro::Task<> task, std::exception_ptr& failure) {
    try {
        co_await std::move(task);
    } catch (...) {
        // Only the first failure is kept; later ones from the other tasks are dropped.
        if (!failure) {
            failure = std::current_exception();
        }
    }
}

}  // namespace

AppState::AppState(Session& session, std::chrono::milliseconds pollInterval, QObject* parent)
    : QObject(parent), session_(&session), signIn_(session.currentSignIn()) {
    poll_.setInterval(pollInterval);
    // Each tick refreshes only the unseen count; the balance and score wait for refresh().
    connect(&poll_, &QTimer::timeout, this, [this] { startDetached(refreshUnseen()); });
    poll_.start();
    // The first load of all three values happens at construction.
    refresh();
}

void AppState::refresh() {
    startDetached(refreshAll());
}

QCoro::Task<> AppState::refreshAll() {
    // QCoro tasks start when called, so all three requests are under way before the first
    // co_await.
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
    // The object may be destroyed while the call is awaited; self becomes null then.
    const QPointer<AppState> self(this);
    if (!live() || !signIn_.lasts()) {
        co_return;
    }
    try {
        auto reading = authorised(signIn_, &ApiClient::myWallet);
        const WalletData wallet = co_await std::move(reading);
        // Checked again because dispose() or destruction can happen during the await.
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
    if (!live() || !signIn_.lasts()) {
        co_return;
    }
    try {
        auto reading = authorised(signIn_, &ApiClient::myScore);
        ScoreSummary score = co_await std::move(reading);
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
    if (!live() || !signIn_.lasts()) {
        co_return;
    }
    // A count asked for before the latest marking may predate it.
    const int markings = markings_;
    try {
        auto reading = authorised(signIn_, &ApiClient::unseenCount);
        const qint64 answer = co_await std::move(reading);
        // An out-of-range answer saturates, e.g. 3000000000 becomes 2147483647.
        const int count = int(std::clamp<qint64>(answer, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
        // Self is tested first so no member is read on a destroyed object; an equal count emits
        // nothing.
        if (self == nullptr || !self->live() || self->markings_ != markings ||
            count == unseenNotifications_) {
            co_return;
        }
        unseenNotifications_ = count;
        Q_EMIT changed();
    } catch (const ApiException&) {
    }
}

void AppState::markNotificationsSeen() {
    // Raised even when disposed or already 0, so counts in flight are ignored in every case.
    ++markings_;
    if (disposed_ || unseenNotifications_ == 0) {
        return;
    }
    unseenNotifications_ = 0;
    Q_EMIT changed();
}

void AppState::dispose() {
    // Requests in flight are not cancelled; live() turns false, so their answers are dropped.
    disposed_ = true;
    poll_.stop();
}

}  // namespace korvane
