/*
 * Lists friends and incoming friend requests, accepts or rejects a request by id, and reads a
 * user's follow counts. List answers must be JSON arrays and are read item by item, while accept
 * and reject return the raw answer.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/operations_answers.h"
#include "core/api/operations_encoding.h"
#include "core/records/social_records.h"

// Friends, friend requests and follow counts.

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// The ids come from answers; encoded as one segment they cannot aim at another endpoint.
QString friendRequestPath(const QString& id, const QString& action) {
    // The action is appended unescaped; within this file only the fixed texts accept and reject
    // are passed to it.
    return u"/friends/requests/"_s + encodePathSegment(id) + u'/' + action;
}

}  // namespace

QCoro::Task<QList<PublicUser>> ApiClient::friends(QString token) {
    auto pending = request(u"GET"_s, u"/friends"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecords<PublicUser>(answer);
}

QCoro::Task<QList<FriendRequest>> ApiClient::incomingRequests(QString token) {
    auto pending = request(u"GET"_s, u"/friends/requests/incoming"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecords<FriendRequest>(answer);
}

QCoro::Task<nlohmann::json> ApiClient::acceptRequest(QString token, QString id) {
    auto pending = request(u"POST"_s, friendRequestPath(id, u"accept"_s), std::nullopt, token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<nlohmann::json> ApiClient::rejectRequest(QString token, QString id) {
    auto pending = request(u"POST"_s, friendRequestPath(id, u"reject"_s), std::nullopt, token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<FollowCounts> ApiClient::followCounts(QString username) {
    // No access token is passed here, and the username is escaped as one segment, so an empty name
    // throws before request is called.
    auto pending = request(u"GET"_s, u"/follow/"_s + encodePathSegment(username) + u"/counts"_s);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<FollowCounts>(answer);
}

}  // namespace korvane
