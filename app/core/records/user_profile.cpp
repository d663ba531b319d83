/*
 * Parses the signed-in user's own profile and its linked game and social accounts from JSON. Both
 * account lists come from jsonMapList over AccountItem::fromJson.
 */
#include "core/records/user_profile.h"

#include "core/api/json_reading.h"

using namespace Qt::StringLiterals;

namespace korvane {

AccountItem AccountItem::fromJson(const nlohmann::json& object) {
    return {
        .id = nonEmptyString(field(object, "id")).value_or(QString()),
        .platform = nonEmptyString(field(object, "platform")).value_or(QString()),
        .handle = nonEmptyString(field(object, "handle")).value_or(QString()),
    };
}

UserProfile UserProfile::fromJson(const nlohmann::json& object) {
    // Identity and contact fields stay unset rather than empty, so Session::displayNameOf can fall
    // back from the display name to the username and then to its fixed default. The three
    // visibility settings instead get fixed defaults: EVERYONE for online and friends, FRIENDS for
    // location.
    return {
        .username = nonEmptyString(field(object, "username")),
        .displayName = nonEmptyString(field(object, "displayName")),
        .avatarUrl = nonEmptyString(field(object, "avatarUrl")),
        .bannerUrl = nonEmptyString(field(object, "bannerUrl")),
        .bio = nonEmptyString(field(object, "bio")),
        .createdAt = parseLocalDate(field(object, "createdAt")),
        .gameAccounts = jsonMapList<AccountItem>(field(object, "gameAccounts")),
        .socialAccounts = jsonMapList<AccountItem>(field(object, "socialAccounts")),
        .isOnline = asBool(field(object, "isOnline")),
        .isVerified = asBool(field(object, "isVerified")),
        .onlineVisibility =
            nonEmptyString(field(object, "onlineVisibility")).value_or(u"EVERYONE"_s),
        .friendsVisibility =
            nonEmptyString(field(object, "friendsVisibility")).value_or(u"EVERYONE"_s),
        .locationVisibility =
            nonEmptyString(field(object, "locationVisibility")).value_or(u"FRIENDS"_s),
        .discoverableByContacts = asBool(field(object, "discoverableByContacts")),
        .email = nonEmptyString(field(object, "email")),
        .emailVerified = asBool(field(object, "emailVerified")),
        .phone = nonEmptyString(field(object, "phone")),
        .phoneVerified = asBool(field(object, "phoneVerified")),
        .hasPassword = asBool(field(object, "hasPassword")),
    };
}

}  // namespace korvane
