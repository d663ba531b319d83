/*
 * Sends partial profile edits and adds or removes linked social and game accounts for the
 * signed-in user. Edits and additions go out as JSON bodies and come back read as UserProfile or
 * AccountItem records. Removals name the account by id in the path and return the raw answer.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/operations_answers.h"
#include "core/api/operations_encoding.h"
#include "core/records/request_inputs.h"
#include "core/records/user_profile.h"

// Changes of the own profile and its linked game and social accounts.

namespace korvane {

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// Only optionals that hold a value become keys; a given empty text is still sent, as "".
void addIfGiven(ordered_json& body, const char* key, const std::optional<QString>& value) {
    if (value) {
        body[key] = value->toStdString();
    }
}

ordered_json profileChangesBody(const ProfileChanges& changes) {
    ordered_json body = ordered_json::object();
    addIfGiven(body, "displayName", changes.displayName);
    addIfGiven(body, "bio", changes.bio);
    addIfGiven(body, "avatarUrl", changes.avatarUrl);
    addIfGiven(body, "bannerUrl", changes.bannerUrl);
    addIfGiven(body, "onlineVisibility", changes.onlineVisibility);
    addIfGiven(body, "friendsVisibility", changes.friendsVisibility);
    addIfGiven(body, "locationVisibility", changes.locationVisibility);
    // Tests presence, not value, so a given false is sent as false, and an empty optional leaves
    // the key out.
    if (changes.discoverableByContacts) {
        body["discoverableByContacts"] = *changes.discoverableByContacts;
    }
    return body;
}

// Social and game accounts share this body; only the collection in the path differs.
ordered_json accountBody(const QString& platform, const QString& handle) {
    ordered_json body = ordered_json::object();
    body["platform"] = platform.toStdString();
    body["handle"] = handle.toStdString();
    return body;
}

// The ids come from answers; encoded as one segment they cannot aim at another endpoint.
QString accountPath(const QString& collection, const QString& id) {
    // An id of "a/b" becomes the single segment a%2Fb; an empty id, "." or ".." throws
    // ApiException.
    return u"/profile/me/"_s + collection + u'/' + encodePathSegment(id);
}

}  // namespace

QCoro::Task<UserProfile> ApiClient::updateProfile(QString token, ProfileChanges changes) {
    auto pending = request(u"PATCH"_s, u"/profile/me"_s, profileChangesBody(changes), token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<UserProfile>(answer);
}

QCoro::Task<AccountItem> ApiClient::addSocialAccount(QString token, QString platform,
                                                     QString handle) {
    auto pending =
        request(u"POST"_s, u"/profile/me/social-accounts"_s, accountBody(platform, handle), token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<AccountItem>(answer);
}

QCoro::Task<AccountItem> ApiClient::addGameAccount(QString token, QString platform,
                                                   QString handle) {
    auto pending =
        request(u"POST"_s, u"/profile/me/game-accounts"_s, accountBody(platform, handle), token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<AccountItem>(answer);
}

QCoro::Task<nlohmann::json> ApiClient::removeSocialAccount(QString token, QString id) {
    // The path is built before request is called, so a rejected id fails the task without anything
    // being sent.
    auto pending = request(u"DELETE"_s, accountPath(u"social-accounts"_s, id), std::nullopt, token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<nlohmann::json> ApiClient::removeGameAccount(QString token, QString id) {
    auto pending = request(u"DELETE"_s, accountPath(u"game-accounts"_s, id), std::nullopt, token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

}  // namespace korvane
