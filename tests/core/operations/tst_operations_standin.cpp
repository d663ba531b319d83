/*
 * Drives each ApiClient operation end to end against fake::Platform, which FakePlatformServer
 * hands every recorded request to. init builds a new server and platform before each test slot, so
 * each slot starts from the platform's starting data and nothing carries over between slots. Every
 * call is a QCoro task run to completion by test::waitFor. failureStatus turns an expected
 * ApiException into its HTTP status so that refusals can be compared directly. The raw get helper
 * reaches endpoints the client does not wrap, such as the Steam chooser redirect and uploaded
 * files.
 */
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <fake_platform_server.h>
#include <platform.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/api/media_url.h"
#include "core/records/library_game.h"
#include "core/records/missions.h"
#include "core/records/notifications.h"
#include "core/records/referral_info.h"
#include "core/records/request_inputs.h"
#include "core/records/score_records.h"
#include "core/records/social_records.h"
#include "core/records/steam_records.h"
#include "core/records/streak_state.h"
#include "core/records/user_profile.h"

#include <memory>

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

// Credentials of the account the platform starts with. kCode is the one-time code the later tests
// expect OTP, phone and reset steps to accept.
const QString kEmail = u"demo@korvane.gg"_s;
const QString kPassword = u"korvane-demo"_s;
const QString kCode = u"12345"_s;

// Runs the task and returns the status of the ApiException it throws, or nullopt if it succeeds. A
// QCOMPARE against a status therefore fails both on success and on a different status. Exceptions
// of any other type propagate.
template <typename T>
std::optional<int> failureStatus(QCoro::Task<T> task) {
    try {
        test::waitFor(std::move(task));
    } catch (const ApiException& failure) {
        return failure.statusCode();
    }
    return std::nullopt;
}

}  // namespace

// The operations end to end against the stand-in platform that scripts/run starts.
class OperationsStandInTest : public QObject {
    Q_OBJECT

private:
    // Shared by every ApiClient and by get, and it outlives the server and platform that init
    // replaces.
    QNetworkAccessManager http_;
    std::unique_ptr<korvane::test::FakePlatformServer> server_;
    // Built after server_ because it needs the server's base URL. The handler installed in init
    // reaches it through this member.
    std::unique_ptr<fake::Platform> platform_;

    // A new client on each call, bound to the current server's base URL, so it is only usable once
    // init has run.
    ApiClient client() { return ApiClient(http_, server_->baseUrl()); }

    // Each call is a fresh login that keeps only the access token. refreshTokensRotate calls login
    // itself because it needs the refresh token.
    QString signIn() {
        auto api = client();
        return test::waitFor(api.login(kEmail, kPassword)).accessToken;
    }

    QNetworkReply* get(const QString& pathAndQuery) {
        QNetworkRequest request(QUrl(server_->baseUrl() + pathAndQuery));
        // Redirects are not followed, so callers can read the Location header of a 3xx reply.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = http_.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // Waits at most five seconds. On timeout the unfinished reply is still returned, and the
        // caller must delete the reply either way.
        finished.wait(5000);
        return reply;
    }

    // The one-time code the platform hands the browser back with, for a Steam user.
    QString steamCode(const QString& verifier, const QString& who) {
        // The challenge is the lowercase hex SHA-256 of the verifier's UTF-8 bytes. steamExchange
        // must later present the same verifier, as signsInThroughSteam checks.
        const QString challenge = QString::fromLatin1(
            QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256).toHex());
        std::unique_ptr<QNetworkReply> reply(get(
            u"/auth/steam/choose?desktopPort=4242&challenge="_s + challenge + u"&who="_s + who));
        // If the Location header or its code item is missing, an empty string comes back.
        const QUrl back(QString::fromUtf8(reply->rawHeader("Location")));
        return QUrlQuery(back).queryItemValue(u"code"_s);
    }

private Q_SLOTS:
    void init() {
        // Reassigning destroys the previous server and platform, so claimed missions, rotated
        // tokens and answered requests never leak into the next slot.
        server_ = std::make_unique<korvane::test::FakePlatformServer>();
        platform_ = std::make_unique<fake::Platform>(server_->baseUrl(), u"https://site"_s);
        // Captures this rather than the platform pointer, so requests always go to whatever
        // platform_ currently holds.
        server_->setHandler([this](const korvane::test::RecordedRequest& request) {
            return platform_->handle(request);
        });
    }

    // Apart from markSeen, which drops the unseen count from 2 to 0, this test only reads the
    // starting data. The last check shows that a bad bearer token is refused with 401.
    void signsInAndReadsEveryRecord() {
        const QString token = signIn();
        auto api = client();
        QCOMPARE(test::waitFor(api.myProfile(token)).username, u"demo"_s);
        QCOMPARE(test::waitFor(api.myScore(token)).tierId, u"gold"_s);
        QVERIFY(test::waitFor(api.myRank(token)).value_or(0) >= 1);
        QCOMPARE(test::waitFor(api.scoreHistory(token)).size(), 5);
        QCOMPARE(test::waitFor(api.myWallet(token)).balance, 140);
        QCOMPARE(test::waitFor(api.friends(token)).size(), 3);
        QCOMPARE(test::waitFor(api.incomingRequests(token)).size(), 2);
        const auto counts = test::waitFor(api.followCounts(u"demo"_s));
        QCOMPARE(counts.followersCount, 4);
        QCOMPARE(counts.followingCount, 2);
        QCOMPARE(test::waitFor(api.notifications(token)).total, 3);
        QCOMPARE(test::waitFor(api.unseenCount(token)), 2);
        test::waitFor(api.markSeen(token));
        QCOMPARE(test::waitFor(api.unseenCount(token)), 0);
        QVERIFY(test::waitFor(api.steamStatus(token)).linked);
        QCOMPARE(test::waitFor(api.myReferral(token)).referralLink, u"https://site/r/DEMO42"_s);
        const auto missions = test::waitFor(api.todayMissions(token));
        QVERIFY(!missions.missions.isEmpty() && !missions.weeklyMissions.isEmpty());
        QCOMPARE(missions.weeklyTiers.size(), 3);
        QCOMPARE(failureStatus(api.myWallet(u"not-a-token"_s)), 401);
    }

    void checksInAndClaimsMissions() {
        const QString token = signIn();
        auto api = client();
        const auto first = test::waitFor(api.checkIn(token));
        QVERIFY(first.justCheckedIn);
        QCOMPARE(first.rewardPoints, 10);
        QCOMPARE(first.recentDays.size(), 7);
        QVERIFY(first.recentDays.last().visited);
        // A second checkIn reports justCheckedIn as false.
        QVERIFY(!test::waitFor(api.checkIn(token)).justCheckedIn);
        test::waitFor(api.claimMission(token, u"daily_login"_s));
        // daily_login is expected to be the first daily mission, so claiming it sets
        // missions.first().claimed.
        QVERIFY(test::waitFor(api.todayMissions(token)).missions.first().claimed);
        // Claiming the same mission twice conflicts with 409. add_friend is refused with 400, and
        // an unknown id gives 404.
        QCOMPARE(failureStatus(api.claimMission(token, u"daily_login"_s)), 409);
        QCOMPARE(failureStatus(api.claimMission(token, u"add_friend"_s)), 400);
        QCOMPARE(failureStatus(api.claimMission(token, u"no such/mission"_s)), 404);
    }

    void answersFriendRequestsAndEditsLinkedAccounts() {
        const QString token = signIn();
        auto api = client();
        const auto requests = test::waitFor(api.incomingRequests(token));
        test::waitFor(api.acceptRequest(token, requests[0].id));
        test::waitFor(api.rejectRequest(token, requests[1].id));
        // Friends grow from 3 to 4 by accepting one of the two requests. The rejected request adds
        // no friend, and both requests leave the incoming list.
        QCOMPARE(test::waitFor(api.friends(token)).size(), 4);
        QVERIFY(test::waitFor(api.incomingRequests(token)).isEmpty());
        // Accepting a request that was already answered gives 404.
        QCOMPARE(failureStatus(api.acceptRequest(token, requests[0].id)), 404);

        const auto added = test::waitFor(api.addGameAccount(token, u"steam"_s, u"demo_s"_s));
        QCOMPARE(added.handle, u"demo_s"_s);
        // The profile starts with 2 game accounts. Adding one makes 3, and removing it by the
        // returned id brings the count back to 2.
        QCOMPARE(test::waitFor(api.myProfile(token)).gameAccounts.size(), 3);
        test::waitFor(api.removeGameAccount(token, added.id));
        QCOMPARE(test::waitFor(api.myProfile(token)).gameAccounts.size(), 2);
        // A path-like id must come back 404 from removeSocialAccount instead of reaching the
        // game-accounts route.
        QCOMPARE(failureStatus(api.removeSocialAccount(token, u"../game-accounts/x"_s)), 404);
    }

    void uploadsAnAvatarAndChangesTheProfile() {
        const QString token = signIn();
        auto api = client();
        // Eight hex-given bytes followed by 64 filler bytes. The upload must later be served back
        // byte for byte, and the upper-case extension is accepted.
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(64, 'x');
        const QString url = test::waitFor(api.uploadImage(token, u"avatar"_s, png, u"me.PNG"_s));
        // The upload returns a relative path, which get appends to the base URL to fetch the
        // stored bytes.
        QVERIFY(url.startsWith(u"/uploads/files/"_s));
        ProfileChanges changes;
        changes.avatarUrl = url;
        changes.friendsVisibility = u"NOBODY"_s;
        const auto profile = test::waitFor(api.updateProfile(token, changes));
        QCOMPARE(profile.avatarUrl, url);
        QCOMPARE(profile.friendsVisibility, u"NOBODY"_s);
        std::unique_ptr<QNetworkReply> image(get(url));
        QCOMPARE(image->readAll(), png);
        ProfileChanges wrong;
        wrong.onlineVisibility = u"SOME"_s;
        // SOME is refused for onlineVisibility with 400, while NOBODY was accepted for
        // friendsVisibility.
        QCOMPARE(failureStatus(api.updateProfile(token, wrong)), 400);
    }

    void refreshTokensRotate() {
        auto api = client();
        const auto pair = test::waitFor(api.login(kEmail, kPassword));
        const auto renewed = test::waitFor(api.refresh(pair.refreshToken));
        QCOMPARE(test::waitFor(api.myProfile(renewed.accessToken)).username, u"demo"_s);
        // Refresh tokens are single use. The renewed access token works, and the refresh token
        // already spent is refused with 401.
        QCOMPARE(failureStatus(api.refresh(pair.refreshToken)), 401);
    }

    void signsInThroughSteam() {
        auto api = client();
        const QString verifier = u"v-0123456789"_s;
        // A verifier other than the one hashed into the challenge fails with 400. Each steamCode
        // call fetches a new code, so the successful exchange below gets its own code.
        QCOMPARE(failureStatus(api.steamExchange(steamCode(verifier, u"demo"_s), u"other"_s)), 400);
        const auto tokens =
            test::waitFor(api.steamExchange(steamCode(verifier, u"demo"_s), verifier));
        QCOMPARE(test::waitFor(api.myProfile(tokens.accessToken)).username, u"demo"_s);

        // who=new yields a pending Steam user with no account. steamRegister completes it with a
        // phone and kCode, and after that the pending code is gone (404).
        const QString pendingCode = steamCode(verifier, u"new"_s);
        QCOMPARE(test::waitFor(api.steamPending(pendingCode)).personaName, u"NewSteamPlayer"_s);
        const auto created = test::waitFor(
            api.steamRegister({.code = pendingCode, .otpCode = kCode, .phone = u"09350000000"_s}));
        QVERIFY(test::waitFor(api.steamStatus(created.accessToken)).linked);
        QCOMPARE(failureStatus(api.steamPending(pendingCode)), 404);
    }

    void reportsGamesAndPlay() {
        const QString token = signIn();
        auto api = client();
        DeviceReport report;
        report.deviceId = u"dev-1"_s;
        report.ramGb = 16;
        report.steamAppIds = {u"570"_s};
        report.epicTitles = {u"Sky Race"_s};
        // The Steam app id and the Epic title become two installed games, with the Steam entry
        // first.
        test::waitFor(api.syncDevice(token, report));
        const auto games = test::waitFor(api.myInstalledGames(token));
        QCOMPARE(games.size(), 2);
        QCOMPARE(games[0].externalSource, u"steam"_s);
        QCOMPARE(games[0].externalId, u"570"_s);
        QCOMPARE(games[1].title, u"Sky Race"_s);
        test::waitFor(api.setPlaying(token, games[0].id));
        // nullopt clears the playing game set just above.
        test::waitFor(api.setPlaying(token, std::nullopt));
    }

    void registersAndSignsInWithCodes() {
        auto api = client();
        const auto created = test::waitFor(api.registerEmail({.email = u"new@example.com"_s,
                                                              .password = u"long enough"_s,
                                                              .referralCode = u"DEMO42"_s,
                                                              .username = u"newbie"_s}));
        QCOMPARE(test::waitFor(api.myProfile(created.accessToken)).username, u"newbie"_s);
        // Registering with referral DEMO42 raises the demo account's referred count to 4.
        QCOMPARE(test::waitFor(api.myReferral(signIn())).referredCount, 4);
        // The username newbie is already taken by the email registration, so the phone
        // registration conflicts with 409.
        QCOMPARE(failureStatus(api.registerPhone({.otpCode = kCode,
                                                  .phone = u"09351111111"_s,
                                                  .referralCode = {},
                                                  .username = u"newbie"_s})),
                 409);
        // A wrong code is refused with 400, while kCode verifies and returns tokens.
        QCOMPARE(failureStatus(api.verifyOtp(u"09120000000"_s, u"000000"_s)), 400);
        const auto byCode = test::waitFor(api.verifyOtp(u"09120000000"_s, kCode));
        QVERIFY(!byCode.accessToken.isEmpty());
        // After the reset, login with the old password fails with 401 and the new password works.
        test::waitFor(api.confirmPasswordReset(u"09120000000"_s, kCode, u"a new password"_s));
        QCOMPARE(failureStatus(api.login(kEmail, kPassword)), 401);
        QVERIFY(!test::waitFor(api.login(kEmail, u"a new password"_s)).accessToken.isEmpty());
    }
};

// Creates a non-GUI application object, which provides the event loop that waitFor and
// QSignalSpy::wait spin.
QTEST_GUILESS_MAIN(OperationsStandInTest)
#include "tst_operations_standin.moc"
