/*
 * Parses other users, incoming friend requests and follow counts from JSON objects. A friend
 * request builds its sender with PublicUser::fromJson.
 */
#include "core/records/social_records.h"

#include "core/api/json_reading.h"

namespace korvane {

// All three fields stay unset rather than empty when nonEmptyString yields nothing.
PublicUser PublicUser::fromJson(const nlohmann::json& object) {
    return {
        .username = nonEmptyString(field(object, "username")),
        .displayName = nonEmptyString(field(object, "displayName")),
        .avatarUrl = nonEmptyString(field(object, "avatarUrl")),
    };
}

FriendRequest FriendRequest::fromJson(const nlohmann::json& object) {
    return {
        .id = nonEmptyString(field(object, "id")).value_or(QString()),
        .fromUser = PublicUser::fromJson(objectAt(object, "fromUser")),
        .createdAt = parseLocalDate(field(object, "createdAt")),
    };
}

FollowCounts FollowCounts::fromJson(const nlohmann::json& object) {
    return {
        .followersCount = asInt(field(object, "followersCount")),
        .followingCount = asInt(field(object, "followingCount")),
    };
}

}  // namespace korvane
