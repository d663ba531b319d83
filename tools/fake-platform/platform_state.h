#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <list>
#include <optional>

namespace korvane::fake {

using Json = nlohmann::ordered_json;

struct LinkedAccount {
    QString id;
    QString platform;
    QString handle;
};

struct Ledger {
    qint64 amount = 0;
    QString reason;
    QString note;
    QDateTime createdAt;
};

struct MissionState {
    QString key;
    QString title;
    QString description;
    QString tier;
    int target = 1;
    int progress = 0;
    bool claimed = false;
    int rewardTokens = 0;
    int rewardPoints = 0;
    bool weekly = false;
};

struct Notice {
    QString type;
    QString title;
    QString message;
    std::optional<QDateTime> seenAt;
    QDateTime createdAt;
};

struct FriendRequestState {
    QString id;
    QString fromUsername;
    QDateTime createdAt;
};

struct SteamLink {
    bool linked = false;
    QString steamId;
    QString personaName;
    int ownedGamesCount = 0;
};

struct Account {
    QString id;
    QString username;
    QString displayName;
    QString email;
    QString password;
    QString phone;
    QString bio;
    QString avatarUrl;
    QString bannerUrl;
    QDateTime createdAt;
    QString onlineVisibility = QStringLiteral("EVERYONE");
    QString friendsVisibility = QStringLiteral("EVERYONE");
    QString locationVisibility = QStringLiteral("FRIENDS");
    bool discoverableByContacts = true;
    QList<LinkedAccount> gameAccounts;
    QList<LinkedAccount> socialAccounts;
    SteamLink steam;
    QList<Ledger> points;
    QList<Ledger> tokens;
    QList<QDate> visits;
    QList<MissionState> missions;
    QList<Notice> notices;
    QStringList friends;
    QList<FriendRequestState> incoming;
    QStringList followers;
    QStringList following;
    QString referralCode;
    int referredCount = 0;
    QStringList steamAppIds;
    QStringList epicTitles;
    std::optional<QString> playingGameId;

    qint64 totalPoints() const;
    qint64 balance() const;
};

// A Steam sign-in that came back from the browser and waits for the launcher.
struct SteamSignIn {
    QString challenge;
    QString steamId;
    QString personaName;
};

// Everything the stand-in knows; lives as long as the process.
class PlatformState {
public:
    PlatformState();

    static constexpr auto kDemoEmail = "demo@korvane.gg";
    static constexpr auto kDemoPassword = "korvane-demo";
    static constexpr auto kDemoPhone = "09120000000";
    static constexpr auto kOneTimeCode = "12345";

    Account* accountById(const QString& id);
    Account* accountByToken(const QString& accessToken);
    Account* accountByEmail(const QString& email);
    Account* accountByPhone(const QString& phone);
    Account* accountByUsername(const QString& username);
    Account* accountBySteamId(const QString& steamId);
    Account* accountByReferralCode(const QString& code);
    Account& createAccount(const QString& username);
    const std::list<Account>& accounts() const { return accounts_; }

    // A fresh token pair for the account; the old refresh token of a refresh stops working.
    Json issueTokens(const Account& account);
    std::optional<Json> refresh(const QString& refreshToken);
    // Every access token issued so far stops working; refresh tokens keep working.
    void expireAccessTokens() { accessTokens_.clear(); }
    // As on the next day: today's check-in and every mission's claim are open again, and the
    // daily visit mission starts anew.
    void startNewDay();

    QString newId(const char* prefix);
    void award(Account& account, qint64 points, qint64 tokens, const QString& reason);

    QMap<QString, SteamSignIn> steamSignIns;  // by one-time code
    QMap<QString, QByteArray> uploads;        // stored file name -> bytes

private:
    void seedDemo();

    std::list<Account> accounts_;
    QMap<QString, QString> accessTokens_;   // token -> account id
    QMap<QString, QString> refreshTokens_;  // token -> account id
    qint64 nextId_ = 1;
};

}  // namespace korvane::fake
