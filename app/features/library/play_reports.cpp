#include "play_reports.h"

#include <QCoroSignal>

#include "features/library/authorised_call.h"

namespace korvane {
namespace {

PlatformCall<nlohmann::json> playingCall(std::optional<QString> gameId) {
    return [gameId](ApiClient& api, QString token) {
        return api.setPlaying(std::move(token), gameId);
    };
}

QCoro::Task<> sendInTurn(QPointer<Session> session, std::shared_ptr<ReportTurn> previous,
                         std::shared_ptr<ReportTurn> turn, std::optional<QString> gameId) {
    if (previous && !previous->done) {
        co_await qCoro(previous.get(), &ReportTurn::finished);
    }
    try {
        co_await authorised(session, playingCall(std::move(gameId)));
    } catch (...) {
        // A play report never fails anything the user sees.
    }
    turn->done = true;
    Q_EMIT turn->finished();
}

}  // namespace

QCoro::Task<> PlayReports::send(std::optional<QString> gameId) {
    auto turn = std::make_shared<ReportTurn>();
    std::shared_ptr<ReportTurn> previous = std::exchange(last_, turn);
    return sendInTurn(session_, std::move(previous), std::move(turn), std::move(gameId));
}

}  // namespace korvane
