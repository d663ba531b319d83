#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

// Another user, as shown in friend lists.
struct PublicUser {
    std::optional<QString> username{};
    std::optional<QString> displayName{};
    std::optional<QString> avatarUrl{};

    static PublicUser fromJson(const nlohmann::json& object);
};

// An incoming friend request with its sender.
struct FriendRequest {
    QString id{};
    PublicUser fromUser{};
    std::optional<QDateTime> createdAt{};

    static FriendRequest fromJson(const nlohmann::json& object);
};

struct FollowCounts {
    qint64 followersCount = 0;
    qint64 followingCount = 0;

    static FollowCounts fromJson(const nlohmann::json& object);
};

}  // namespace korvane
