#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>

#include "core/api/token_pair.h"

class QNetworkAccessManager;

namespace korvane {

struct AccountItem;
struct DeviceReport;
struct EmailRegistration;
struct FollowCounts;
struct FriendRequest;
struct LibraryGame;
struct MissionsState;
struct NotificationPage;
struct PhoneRegistration;
struct ProfileChanges;
struct PublicUser;
struct ReferralInfo;
struct ScoreEntry;
struct ScoreSummary;
struct SteamPending;
struct SteamRegistration;
struct SteamStatus;
struct StreakState;
struct UserProfile;
struct WalletData;

// How long the platform may take.
struct ApiBounds {
    // The whole exchange of a request: connecting, sending and the complete answer.
    std::chrono::milliseconds request{20000};
    // The whole exchange of an image upload: connecting, sending the image and the complete
    // answer.
    std::chrono::milliseconds upload{60000};
};

// The built-in API base endpoint.
QString defaultApiBaseUrl();

// The one gateway to the platform's JSON API. Every operation is a coroutine that throws
// ApiException for what the user should hear of; other failures propagate unchanged.
class ApiClient {
public:
    explicit ApiClient(QNetworkAccessManager& http, QString baseUrl = defaultApiBaseUrl(),
                       ApiBounds bounds = {});

    const QString& baseUrl() const { return baseUrl_; }

    // The base endpoint joined with path as text; throws std::invalid_argument when the
    // result is no valid address.
    QUrl uri(const QString& path) const;

    // One JSON exchange. The answer may be any JSON value; null stands for none.
    QCoro::Task<nlohmann::json> request(QString method, QString path,
                                        std::optional<nlohmann::ordered_json> body = std::nullopt,
                                        std::optional<QString> token = std::nullopt);

    // Uploads an image of kind "avatar" or "banner"; gives the stored image's address.
    QCoro::Task<QString> uploadImage(QString token, QString kind, QByteArray bytes,
                                     QString filename);

    // The session's operations.
    QCoro::Task<TokenPair> refresh(QString refreshToken);
    QCoro::Task<UserProfile> myProfile(QString token);

    // Platform operations. `token` is the session's access token, sent as the bearer token.
    // Sign-in, registration and password reset:
    QCoro::Task<nlohmann::json> requestOtp(QString phone);
    QCoro::Task<TokenPair> verifyOtp(QString phone, QString code);
    QCoro::Task<TokenPair> login(QString email, QString password);
    QCoro::Task<TokenPair> registerEmail(EmailRegistration form);
    QCoro::Task<TokenPair> registerPhone(PhoneRegistration form);
    QCoro::Task<nlohmann::json> requestPasswordReset(QString phone);
    QCoro::Task<nlohmann::json> confirmPasswordReset(QString phone, QString code,
                                                     QString newPassword);
    // Steam sign-in and the linked Steam account:
    QCoro::Task<SteamPending> steamPending(QString code);
    QCoro::Task<TokenPair> steamExchange(QString code, QString verifier);
    QCoro::Task<TokenPair> steamRegister(SteamRegistration form);
    QCoro::Task<nlohmann::json> linkPendingSteam(QString token, QString code);
    QCoro::Task<SteamStatus> steamStatus(QString token);
    QCoro::Task<QString> steamLinkUrl(QString token);
    QCoro::Task<qint64> syncSteam(QString token);
    // The own profile and its linked accounts:
    QCoro::Task<UserProfile> updateProfile(QString token, ProfileChanges changes);
    QCoro::Task<AccountItem> addSocialAccount(QString token, QString platform, QString handle);
    QCoro::Task<AccountItem> addGameAccount(QString token, QString platform, QString handle);
    QCoro::Task<nlohmann::json> removeSocialAccount(QString token, QString id);
    QCoro::Task<nlohmann::json> removeGameAccount(QString token, QString id);
    // Friends and followers:
    QCoro::Task<QList<PublicUser>> friends(QString token);
    QCoro::Task<QList<FriendRequest>> incomingRequests(QString token);
    QCoro::Task<nlohmann::json> acceptRequest(QString token, QString id);
    QCoro::Task<nlohmann::json> rejectRequest(QString token, QString id);
    QCoro::Task<FollowCounts> followCounts(QString username);
    // Score, wallet, streak, missions and referrals:
    QCoro::Task<ScoreSummary> myScore(QString token);
    QCoro::Task<std::optional<qint64>> myRank(QString token);
    QCoro::Task<QList<ScoreEntry>> scoreHistory(QString token);
    QCoro::Task<WalletData> myWallet(QString token);
    QCoro::Task<StreakState> checkIn(QString token);
    QCoro::Task<MissionsState> todayMissions(QString token);
    // Any success counts: the answer is given back unread.
    QCoro::Task<nlohmann::json> claimMission(QString token, QString key);
    QCoro::Task<ReferralInfo> myReferral(QString token);
    // Notifications:
    QCoro::Task<NotificationPage> notifications(QString token);
    QCoro::Task<qint64> unseenCount(QString token);
    QCoro::Task<nlohmann::json> markSeen(QString token);
    // This machine's games:
    QCoro::Task<nlohmann::json> syncDevice(QString token, DeviceReport report);
    QCoro::Task<QList<LibraryGame>> myInstalledGames(QString token);
    QCoro::Task<nlohmann::json> setPlaying(QString token, std::optional<QString> gameId);

private:
    QNetworkAccessManager& http_;
    QString baseUrl_;
    ApiBounds bounds_;
};

}  // namespace korvane
