/*
 * Puts play reports to the platform in a queue. Each send chains a new turn behind the previous
 * one. A turn starts its API call only after the earlier turn has emitted finished.
 */
#include "play_reports.h"

#include <QCoroSignal>

#include "core/session/authorised_call.h"

namespace korvane {
namespace {

QCoro::Task<> sendInTurn(SignIn signIn, std::shared_ptr<ReportTurn> previous,
                         std::shared_ptr<ReportTurn> turn, std::optional<QString> gameId) {
    // The done flag covers a previous turn that has already emitted finished. Waiting on its
    // signal then would never end. The check and the wait have no suspension between them.
    if (previous && !previous->done) {
        co_await qCoro(previous.get(), &ReportTurn::finished);
    }
    try {
        auto reporting = authorised(signIn, &ApiClient::setPlaying, std::move(gameId));
        co_await std::move(reporting);
    } catch (...) {
        // A play report never fails anything the user sees.
    }
    // Marked done before finished is emitted, so any turn that checks this one later skips the
    // wait.
    turn->done = true;
    Q_EMIT turn->finished();
}

}  // namespace

QCoro::Task<> PlayReports::send(std::optional<QString> gameId) {
    auto turn = std::make_shared<ReportTurn>();
    // The new turn becomes last_ before the coroutine starts, so the next send queues behind it.
    // The shared pointer also keeps the previous turn alive while it is awaited.
    std::shared_ptr<ReportTurn> previous = std::exchange(last_, turn);
    return sendInTurn(signIn_, std::move(previous), std::move(turn), std::move(gameId));
}

}  // namespace korvane
