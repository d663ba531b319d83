/*
 * Trades a refresh token for a new token pair and fetches the signed-in user's profile.
 */
#include "core/api/answer_shape.h"
#include "core/api/api_client.h"
#include "core/records/user_profile.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

nlohmann::ordered_json refreshBody(const QString& refreshToken) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["refreshToken"] = refreshToken.toStdString();
    return body;
}

}  // namespace

QCoro::Task<TokenPair> ApiClient::refresh(QString refreshToken) {
    // Refresh sends no access token; the refresh token travels only in the body.
    const nlohmann::json answer =
        co_await request(u"POST"_s, u"/auth/refresh"_s, refreshBody(refreshToken));
    co_return TokenPair::fromJson(requireObject(answer));
}

QCoro::Task<UserProfile> ApiClient::myProfile(QString token) {
    const nlohmann::json answer =
        co_await request(u"GET"_s, u"/profile/me"_s, std::nullopt, std::move(token));
    co_return UserProfile::fromJson(requireObject(answer));
}

}  // namespace korvane
