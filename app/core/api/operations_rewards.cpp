/*
 * Reads the user's score, rank, score history, wallet, today's missions and referral data, checks
 * in to the streak and claims missions, each call carrying the access token. Object answers go
 * straight into records through readRecord. Rank and history are each taken from one key of the
 * answer object.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/operations_answers.h"
#include "core/api/operations_encoding.h"
#include "core/records/missions.h"
#include "core/records/referral_info.h"
#include "core/records/score_records.h"
#include "core/records/streak_state.h"

// Score, rank, wallet, check-in streak, missions and referrals.

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> readRank(const nlohmann::json& answer) {
    const auto& rank = field(requireObject(answer), "rank");
    // A rank that is not a number, null for instance, becomes an empty optional instead of an
    // error.
    return rank.is_number() ? std::optional(asInt(rank)) : std::nullopt;
}

QList<ScoreEntry> readHistory(const nlohmann::json& answer) {
    // Only the history key is read; jsonMapList turns its items into ScoreEntry records, and other
    // keys of the answer are ignored.
    return jsonMapList<ScoreEntry>(field(requireObject(answer), "history"));
}

}  // namespace

QCoro::Task<ScoreSummary> ApiClient::myScore(QString token) {
    auto pending = request(u"GET"_s, u"/score/me"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<ScoreSummary>(answer);
}

QCoro::Task<std::optional<qint64>> ApiClient::myRank(QString token) {
    auto pending = request(u"GET"_s, u"/score/me/rank"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRank(answer);
}

QCoro::Task<QList<ScoreEntry>> ApiClient::scoreHistory(QString token) {
    auto pending = request(u"GET"_s, u"/score/me/history"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readHistory(answer);
}

QCoro::Task<WalletData> ApiClient::myWallet(QString token) {
    auto pending = request(u"GET"_s, u"/wallet/me"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<WalletData>(answer);
}

QCoro::Task<StreakState> ApiClient::checkIn(QString token) {
    // A POST with no body; the answer must be an object and is read as a StreakState record.
    auto pending = request(u"POST"_s, u"/streak/check-in"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<StreakState>(answer);
}

QCoro::Task<MissionsState> ApiClient::todayMissions(QString token) {
    auto pending = request(u"GET"_s, u"/missions/today"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<MissionsState>(answer);
}

QCoro::Task<nlohmann::json> ApiClient::claimMission(QString token, QString key) {
    // The key is escaped as one segment between /missions/ and /claim, so "a/b" stays inside this
    // endpoint, and an empty key throws before request is called.
    auto pending = request(u"POST"_s, u"/missions/"_s + encodePathSegment(key) + u"/claim"_s,
                           std::nullopt, token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<ReferralInfo> ApiClient::myReferral(QString token) {
    auto pending = request(u"GET"_s, u"/referrals/me"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<ReferralInfo>(answer);
}

}  // namespace korvane
