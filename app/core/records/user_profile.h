/*
 * Declares the own profile and its linked accounts as read from the platform. Optional fields mark
 * what the answer left out; lists and flags fall back to empty and false.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

// A linked game or social account.
struct AccountItem {
    QString id{};
    QString platform{};
    QString handle{};

    static AccountItem fromJson(const nlohmann::json& object);
};

// The signed-in user's own profile.
struct UserProfile {
    std::optional<QString> username{};
    std::optional<QString> displayName{};
    std::optional<QString> avatarUrl{};
    std::optional<QString> bannerUrl{};
    std::optional<QString> bio{};
    std::optional<QDateTime> createdAt{};
    QList<AccountItem> gameAccounts{};
    QList<AccountItem> socialAccounts{};
    bool isOnline = false;
    bool isVerified = false;
    // Plain strings, not optional: UserProfile::fromJson fills each visibility setting with a
    // default when the answer has none.
    QString onlineVisibility{};
    QString friendsVisibility{};
    QString locationVisibility{};
    bool discoverableByContacts = false;
    std::optional<QString> email{};
    bool emailVerified = false;
    std::optional<QString> phone{};
    bool phoneVerified = false;
    bool hasPassword = false;

    static UserProfile fromJson(const nlohmann::json& object);
};

}  // namespace korvane
