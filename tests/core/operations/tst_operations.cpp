/*
 * Tests ApiClient operations against a FakePlatformServer that records each request and answers
 * through a replaceable handler. requests_data pairs every operation with the exact method, raw
 * target, raw body and Authorization header it must send. Other tables check three things: that
 * path segments able to leave the path are refused before sending, that answers of the wrong shape
 * raise AnswerShapeError while failure statuses raise ApiException, and how answers are read into
 * records. Call erases each operation's result type, so operations of different types share one
 * column. init clears the recorded requests before each row, and every slot builds a fresh client
 * over the shared network manager and server.
 */
#include <QNetworkAccessManager>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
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

#include <functional>

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// One operation, started against a client; its value is dropped.
using Call = std::function<QCoro::Task<>(ApiClient&)>;

template <typename T>
QCoro::Task<> dropped(QCoro::Task<T> task) {
    // Awaiting discards the value, so any Task<T> becomes a Task<>; a failure thrown by the
    // operation still reaches whoever awaits, which the throwing tests depend on.
    co_await std::move(task);
}

template <typename Operation>
Call call(Operation operation) {
    // The operation runs only when the Call is given a client, so building the data tables sends
    // nothing.
    return [operation](ApiClient& api) { return dropped(operation(api)); };
}

const QString kToken = u"tok-1"_s;
// The smallest token pair the sign-in operations can read.
const QByteArray kTokens = R"({"accessToken":"a","refreshToken":"r"})";

EmailRegistration emailForm(const QString& referralCode) {
    return {.email = u"a@b.ir"_s,
            .password = u"رمز ۱"_s,
            .referralCode = referralCode,
            .username = u"sara"_s};
}

PhoneRegistration phoneForm(const QString& referralCode) {
    return {.otpCode = u"123456"_s,
            .phone = u"09120000000"_s,
            .referralCode = referralCode,
            .username = u"sara"_s};
}

// ramGb and gpu vary so the rows can check how a whole number and a missing GPU are written.
DeviceReport device(double ramGb, std::optional<QString> gpu) {
    return {.cpu = u"Ryzen 5"_s,
            .cpuCores = 12,
            .deviceId = u"dev-1"_s,
            .deviceName = u"DESK"_s,
            .epicTitles = {u"Fortnite"_s},
            .gpu = std::move(gpu),
            .os = u"Windows 11"_s,
            .ramGb = ramGb,
            .steamAppIds = {u"570"_s, u"730"_s}};
}

}  // namespace

// Lets QTest store a Call in a data column.
Q_DECLARE_METATYPE(Call)

class OperationsTest : public QObject {
    Q_OBJECT

private:
    QNetworkAccessManager http_;
    FakePlatformServer server_;

    // A new client per test, over the same network manager and server.
    ApiClient client() { return ApiClient(http_, server_.baseUrl(), kGenerousBounds); }

    // Every request, until the next call, gets this same status and body.
    void answerWith(int status, const QByteArray& body) {
        server_.setHandler(
            [status, body](const RecordedRequest&) { return FakeReply::json(status, body); });
    }

private Q_SLOTS:
    void init() { server_.clearRequests(); }

    // What each operation sends: method, raw target, raw body and whether it is authorised.
    void requests_data() {
        QTest::addColumn<Call>("operation");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("authorised");
        // Minimal answers of the outer shape each operation expects, so the call completes and its
        // request can be inspected.
        const QByteArray object = "{}";
        const QByteArray list = "[]";

        QTest::newRow("requestOtp")
            << call([](ApiClient& api) { return api.requestOtp(u"09120000000"_s); }) << object
            << QByteArray("POST") << QByteArray("/auth/otp/request")
            << QByteArray(R"({"phone":"09120000000"})") << false;
        QTest::newRow("verifyOtp")
            << call([](ApiClient& api) { return api.verifyOtp(u"0912"_s, u"123456"_s); }) << kTokens
            << QByteArray("POST") << QByteArray("/auth/otp/verify")
            << QByteArray(R"({"phone":"0912","code":"123456"})") << false;
        QTest::newRow("login") << call([](ApiClient& api) {
            return api.login(u"a@b.ir"_s, u"رمز ۱"_s);
        }) << kTokens << QByteArray("POST")
                               << QByteArray("/auth/login")
                               << QByteArray(R"({"email":"a@b.ir","password":"رمز ۱"})") << false;
        // Bodies are compared byte for byte, so the key order is fixed (email, username, password,
        // then referralCode if given, then source), whatever the order of the form's fields. An
        // empty referral code leaves its key out.
        QTest::newRow("registerEmail without referral")
            << call([](ApiClient& api) { return api.registerEmail(emailForm(QString())); })
            << kTokens << QByteArray("POST") << QByteArray("/auth/register/email")
            << QByteArray(R"({"email":"a@b.ir","username":"sara","password":"رمز ۱",)"
                          R"("source":{"utmSource":"desktop_launcher"}})")
            << false;
        QTest::newRow("registerEmail with referral")
            << call([](ApiClient& api) { return api.registerEmail(emailForm(u"R7"_s)); }) << kTokens
            << QByteArray("POST") << QByteArray("/auth/register/email")
            << QByteArray(R"({"email":"a@b.ir","username":"sara","password":"رمز ۱",)"
                          R"("referralCode":"R7","source":{"utmSource":"desktop_launcher"}})")
            << false;
        QTest::newRow("registerPhone without referral")
            << call([](ApiClient& api) { return api.registerPhone(phoneForm(QString())); })
            << kTokens << QByteArray("POST") << QByteArray("/auth/register")
            << QByteArray(R"({"username":"sara","phone":"09120000000","otpCode":"123456",)"
                          R"("source":{"utmSource":"desktop_launcher"}})")
            << false;
        QTest::newRow("registerPhone with referral")
            << call([](ApiClient& api) { return api.registerPhone(phoneForm(u"R7"_s)); }) << kTokens
            << QByteArray("POST") << QByteArray("/auth/register")
            << QByteArray(R"({"username":"sara","phone":"09120000000","otpCode":"123456",)"
                          R"("referralCode":"R7","source":{"utmSource":"desktop_launcher"}})")
            << false;
        QTest::newRow("requestPasswordReset")
            << call([](ApiClient& api) { return api.requestPasswordReset(u"0912"_s); }) << object
            << QByteArray("POST") << QByteArray("/auth/password-reset/request")
            << QByteArray(R"({"phone":"0912"})") << false;
        QTest::newRow("confirmPasswordReset")
            << call([](ApiClient& api) {
                   return api.confirmPasswordReset(u"0912"_s, u"1234"_s, u"new pass"_s);
               })
            << object << QByteArray("POST") << QByteArray("/auth/password-reset/confirm")
            << QByteArray(R"({"phone":"0912","code":"1234","newPassword":"new pass"})") << false;
        // In a query value a blank becomes '+', while '+', '/', '&' and '=' are percent-encoded,
        // '~' stays literal and non-ASCII letters become their UTF-8 bytes.
        QTest::newRow("steamPending encodes the code as a query value")
            << call([](ApiClient& api) { return api.steamPending(u"a b+c/é&d=~"_s); }) << object
            << QByteArray("GET") << QByteArray("/auth/steam/pending?code=a+b%2Bc%2F%C3%A9%26d%3D~")
            << QByteArray() << false;
        QTest::newRow("steamExchange")
            << call([](ApiClient& api) { return api.steamExchange(u"c1"_s, u"v1"_s); }) << kTokens
            << QByteArray("POST") << QByteArray("/auth/steam/exchange")
            << QByteArray(R"({"code":"c1","verifier":"v1"})") << false;
        QTest::newRow("steamRegister")
            << call([](ApiClient& api) {
                   return api.steamRegister(
                       {.code = u"c1"_s, .otpCode = u"1234"_s, .phone = u"0912"_s});
               })
            << kTokens << QByteArray("POST") << QByteArray("/auth/steam/register")
            << QByteArray(R"({"code":"c1","phone":"0912","otpCode":"1234"})") << false;
        QTest::newRow("linkPendingSteam")
            << call([](ApiClient& api) { return api.linkPendingSteam(kToken, u"c1"_s); }) << object
            << QByteArray("POST") << QByteArray("/me/steam/link-pending")
            << QByteArray(R"({"code":"c1"})") << true;
        QTest::newRow("steamStatus")
            << call([](ApiClient& api) { return api.steamStatus(kToken); }) << object
            << QByteArray("GET") << QByteArray("/me/steam") << QByteArray() << true;
        QTest::newRow("steamLinkUrl")
            << call([](ApiClient& api) { return api.steamLinkUrl(kToken); })
            << QByteArray("{\"url\":\"https://x\"}") << QByteArray("POST")
            << QByteArray("/me/steam/link-url") << QByteArray() << true;
        QTest::newRow("syncSteam")
            << call([](ApiClient& api) { return api.syncSteam(kToken); }) << object
            << QByteArray("POST") << QByteArray("/me/steam/sync") << QByteArray() << true;
        // Every field that is set is sent, even an empty bio and a false flag; the next row shows
        // that unset fields are left out.
        QTest::newRow("updateProfile with every change")
            << call([](ApiClient& api) {
                   return api.updateProfile(kToken, {.displayName = u"سارا"_s,
                                                     .bio = QString(),
                                                     .avatarUrl = u"/u/a.png"_s,
                                                     .bannerUrl = u"/u/b.png"_s,
                                                     .onlineVisibility = u"NOBODY"_s,
                                                     .friendsVisibility = u"FRIENDS"_s,
                                                     .locationVisibility = u"EVERYONE"_s,
                                                     .discoverableByContacts = false});
               })
            << object << QByteArray("PATCH") << QByteArray("/profile/me")
            << QByteArray(R"({"displayName":"سارا","bio":"","avatarUrl":"/u/a.png",)"
                          R"("bannerUrl":"/u/b.png","onlineVisibility":"NOBODY",)"
                          R"("friendsVisibility":"FRIENDS","locationVisibility":"EVERYONE",)"
                          R"("discoverableByContacts":false})")
            << true;
        QTest::newRow("updateProfile with the avatar only")
            << call([](ApiClient& api) {
                   ProfileChanges changes;
                   changes.avatarUrl = u"/u/a.png"_s;
                   return api.updateProfile(kToken, changes);
               })
            << object << QByteArray("PATCH") << QByteArray("/profile/me")
            << QByteArray(R"({"avatarUrl":"/u/a.png"})") << true;
        QTest::newRow("addSocialAccount")
            << call([](ApiClient& api) {
                   return api.addSocialAccount(kToken, u"instagram"_s, u"sara.s"_s);
               })
            << object << QByteArray("POST") << QByteArray("/profile/me/social-accounts")
            << QByteArray(R"({"platform":"instagram","handle":"sara.s"})") << true;
        QTest::newRow("addGameAccount")
            << call(
                   [](ApiClient& api) { return api.addGameAccount(kToken, u"psn"_s, u"sara_s"_s); })
            << object << QByteArray("POST") << QByteArray("/profile/me/game-accounts")
            << QByteArray(R"({"platform":"psn","handle":"sara_s"})") << true;
        QTest::newRow("removeSocialAccount keeps a plain id")
            << call([](ApiClient& api) { return api.removeSocialAccount(kToken, u"ck-91_a"_s); })
            << object << QByteArray("DELETE") << QByteArray("/profile/me/social-accounts/ck-91_a")
            << QByteArray() << true;
        // '/', '?' and '#' are percent-encoded so the id cannot add segments, a query or a
        // fragment. The dots stay literal because the segment is more than a bare "." or "..".
        QTest::newRow("removeGameAccount keeps the id inside one segment")
            << call([](ApiClient& api) {
                   return api.removeGameAccount(kToken, u"../../wallet/me?x#y"_s);
               })
            << object << QByteArray("DELETE")
            << QByteArray("/profile/me/game-accounts/..%2F..%2Fwallet%2Fme%3Fx%23y") << QByteArray()
            << true;
        QTest::newRow("friends") << call([](ApiClient& api) { return api.friends(kToken); }) << list
                                 << QByteArray("GET") << QByteArray("/friends") << QByteArray()
                                 << true;
        QTest::newRow("incomingRequests")
            << call([](ApiClient& api) { return api.incomingRequests(kToken); }) << list
            << QByteArray("GET") << QByteArray("/friends/requests/incoming") << QByteArray()
            << true;
        QTest::newRow("acceptRequest")
            << call([](ApiClient& api) { return api.acceptRequest(kToken, u"r1"_s); }) << object
            << QByteArray("POST") << QByteArray("/friends/requests/r1/accept") << QByteArray()
            << true;
        QTest::newRow("rejectRequest keeps the id inside one segment")
            << call([](ApiClient& api) { return api.rejectRequest(kToken, u"r1/accept"_s); })
            << object << QByteArray("POST") << QByteArray("/friends/requests/r1%2Faccept/reject")
            << QByteArray() << true;
        // Sent without a token. In a path segment a blank becomes %20, not '+', while ( * ) ! ~ '
        // stay literal.
        QTest::newRow("followCounts encodes the user name and sends no token")
            << call([](ApiClient& api) { return api.followCounts(u"علی رضا(*)!~'"_s); }) << object
            << QByteArray("GET")
            << QByteArray("/follow/%D8%B9%D9%84%DB%8C%20%D8%B1%D8%B6%D8%A7(*)!~'/counts")
            << QByteArray() << false;
        QTest::newRow("myScore") << call([](ApiClient& api) { return api.myScore(kToken); })
                                 << object << QByteArray("GET") << QByteArray("/score/me")
                                 << QByteArray() << true;
        QTest::newRow("myRank") << call([](ApiClient& api) { return api.myRank(kToken); }) << object
                                << QByteArray("GET") << QByteArray("/score/me/rank") << QByteArray()
                                << true;
        QTest::newRow("scoreHistory")
            << call([](ApiClient& api) { return api.scoreHistory(kToken); }) << object
            << QByteArray("GET") << QByteArray("/score/me/history") << QByteArray() << true;
        QTest::newRow("myWallet") << call([](ApiClient& api) { return api.myWallet(kToken); })
                                  << object << QByteArray("GET") << QByteArray("/wallet/me")
                                  << QByteArray() << true;
        QTest::newRow("checkIn") << call([](ApiClient& api) { return api.checkIn(kToken); })
                                 << object << QByteArray("POST") << QByteArray("/streak/check-in")
                                 << QByteArray() << true;
        QTest::newRow("todayMissions")
            << call([](ApiClient& api) { return api.todayMissions(kToken); }) << object
            << QByteArray("GET") << QByteArray("/missions/today") << QByteArray() << true;
        QTest::newRow("claimMission encodes the key")
            << call([](ApiClient& api) { return api.claimMission(kToken, u"daily login/2"_s); })
            << object << QByteArray("POST") << QByteArray("/missions/daily%20login%2F2/claim")
            << QByteArray() << true;
        QTest::newRow("myReferral")
            << call([](ApiClient& api) { return api.myReferral(kToken); }) << object
            << QByteArray("GET") << QByteArray("/referrals/me") << QByteArray() << true;
        QTest::newRow("notifications")
            << call([](ApiClient& api) { return api.notifications(kToken); }) << object
            << QByteArray("GET") << QByteArray("/notifications/mine?take=20") << QByteArray()
            << true;
        QTest::newRow("unseenCount")
            << call([](ApiClient& api) { return api.unseenCount(kToken); }) << object
            << QByteArray("GET") << QByteArray("/notifications/mine/unseen-count") << QByteArray()
            << true;
        QTest::newRow("markSeen") << call([](ApiClient& api) { return api.markSeen(kToken); })
                                  << object << QByteArray("POST")
                                  << QByteArray("/notifications/mine/seen") << QByteArray() << true;
        // A whole amount of memory is still written as a real number (16.0), and the GPU key comes
        // between ramGb and the id lists.
        QTest::newRow("syncDevice with a whole amount of memory and a GPU")
            << call(
                   [](ApiClient& api) { return api.syncDevice(kToken, device(16, u"RTX 3060"_s)); })
            << object << QByteArray("POST") << QByteArray("/user-devices/sync")
            << QByteArray(R"({"deviceId":"dev-1","deviceName":"DESK","os":"Windows 11",)"
                          R"("cpu":"Ryzen 5","cpuCores":12,"ramGb":16.0,"gpu":"RTX 3060",)"
                          R"("steamAppIds":["570","730"],"epicTitles":["Fortnite"]})")
            << true;
        // Without a GPU the key is left out entirely, whereas setPlaying below sends an explicit
        // null.
        QTest::newRow("syncDevice without a GPU")
            << call(
                   [](ApiClient& api) { return api.syncDevice(kToken, device(7.5, std::nullopt)); })
            << object << QByteArray("POST") << QByteArray("/user-devices/sync")
            << QByteArray(R"({"deviceId":"dev-1","deviceName":"DESK","os":"Windows 11",)"
                          R"("cpu":"Ryzen 5","cpuCores":12,"ramGb":7.5,)"
                          R"("steamAppIds":["570","730"],"epicTitles":["Fortnite"]})")
            << true;
        QTest::newRow("myInstalledGames")
            << call([](ApiClient& api) { return api.myInstalledGames(kToken); }) << list
            << QByteArray("GET") << QByteArray("/user-devices/my-games") << QByteArray() << true;
        QTest::newRow("setPlaying a game")
            << call([](ApiClient& api) { return api.setPlaying(kToken, u"g-1"_s); }) << object
            << QByteArray("PATCH") << QByteArray("/user-devices/playing")
            << QByteArray(R"({"gameId":"g-1"})") << true;
        QTest::newRow("setPlaying nothing")
            << call([](ApiClient& api) { return api.setPlaying(kToken, std::nullopt); }) << object
            << QByteArray("PATCH") << QByteArray("/user-devices/playing")
            << QByteArray(R"({"gameId":null})") << true;
    }

    void requests() {
        QFETCH(Call, operation);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(bool, authorised);
        answerWith(200, answer);
        auto api = client();
        korvane::test::waitFor(operation(api));
        // Exactly one request per operation, with the Authorization header equal to "Bearer tok-1"
        // when authorised and absent otherwise.
        QCOMPARE(server_.requests().size(), 1);
        const RecordedRequest& sent = server_.requests().first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.target, target);
        QCOMPARE(sent.body, body);
        QCOMPARE(sent.header("Authorization"),
                 authorised ? std::optional("Bearer " + kToken.toUtf8()) : std::nullopt);
    }

    // A segment of "." or ".." is resolved away even when escaped ("/profile/me/x/.." is
    // "/profile/me"), and an empty one leaves the path short: nothing may be sent.
    void refusesSegmentsThatLeaveThePath_data() {
        QTest::addColumn<Call>("operation");
        using Operation = std::function<Call(QString)>;
        // Each entry builds a Call from the segment, so every operation is crossed with "..", "."
        // and the empty text below.
        const QList<std::pair<const char*, Operation>> operations{
            {"removeSocialAccount",
             [](QString id) {
                 return call([id](ApiClient& api) { return api.removeSocialAccount(kToken, id); });
             }},
            {"removeGameAccount",
             [](QString id) {
                 return call([id](ApiClient& api) { return api.removeGameAccount(kToken, id); });
             }},
            {"acceptRequest",
             [](QString id) {
                 return call([id](ApiClient& api) { return api.acceptRequest(kToken, id); });
             }},
            {"rejectRequest",
             [](QString id) {
                 return call([id](ApiClient& api) { return api.rejectRequest(kToken, id); });
             }},
            {"followCounts",
             [](QString name) {
                 return call([name](ApiClient& api) { return api.followCounts(name); });
             }},
            {"claimMission",
             [](QString key) {
                 return call([key](ApiClient& api) { return api.claimMission(kToken, key); });
             }},
        };
        for (const auto& [name, operation] : operations) {
            for (const QString& segment : {u".."_s, u"."_s, QString()}) {
                QTest::addRow("%s '%s'", name, qPrintable(segment)) << operation(segment);
            }
        }
    }

    void refusesSegmentsThatLeaveThePath() {
        QFETCH(Call, operation);
        answerWith(200, "{}");
        auto api = client();
        try {
            korvane::test::waitFor(operation(api));
            // If the request went out anyway, its line is shown in the failure message.
            QFAIL(("sent " + server_.requestLines().value(0)).constData());
        } catch (const ApiException& failure) {
            // A refused segment raises the client's fixed failure message with no status code, and
            // the check after the try shows nothing reached the server.
            QCOMPARE(failure.message(), u"خطایی رخ داد؛ دوباره تلاش کن"_s);
            QCOMPARE(failure.statusCode(), std::nullopt);
        }
        QVERIFY(server_.requests().isEmpty());
    }

    // An answer of another outer shape is a shape failure, never an ApiException.
    void wrongShapes_data() {
        QTest::addColumn<Call>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("record answered with a list")
            << call([](ApiClient& api) { return api.myScore(kToken); }) << 200 << QByteArray("[]");
        // A 204 with no body is not an empty record but a shape failure; operations that ignore
        // their answer accept it (see ignoredAnswersComeBackUnread).
        QTest::newRow("record answered with nothing")
            << call([](ApiClient& api) { return api.myWallet(kToken); }) << 204 << QByteArray();
        QTest::newRow("token pair answered with nothing")
            << call([](ApiClient& api) { return api.login(u"a"_s, u"b"_s); }) << 200
            << QByteArray();
        QTest::newRow("token pair with a number")
            << call([](ApiClient& api) { return api.steamExchange(u"c"_s, u"v"_s); }) << 200
            << QByteArray(R"({"accessToken":1,"refreshToken":"r"})");
        QTest::newRow("list answered with an object")
            << call([](ApiClient& api) { return api.friends(kToken); }) << 200 << QByteArray("{}");
        QTest::newRow("list answered with a text")
            << call([](ApiClient& api) { return api.myInstalledGames(kToken); }) << 200
            << QByteArray(R"("games")");
        QTest::newRow("link address not a text")
            << call([](ApiClient& api) { return api.steamLinkUrl(kToken); }) << 200
            << QByteArray(R"({"url":5})");
        QTest::newRow("link address missing")
            << call([](ApiClient& api) { return api.steamLinkUrl(kToken); }) << 200
            << QByteArray("{}");
        QTest::newRow("owned games count as text")
            << call([](ApiClient& api) { return api.syncSteam(kToken); }) << 200
            << QByteArray(R"({"ownedGamesCount":"3"})");
        QTest::newRow("pending persona name a number")
            << call([](ApiClient& api) { return api.steamPending(u"c"_s); }) << 200
            << QByteArray(R"({"personaName":5,"avatarUrl":null})");
        QTest::newRow("pending avatar an object")
            << call([](ApiClient& api) { return api.steamPending(u"c"_s); }) << 200
            << QByteArray(R"({"personaName":"x","avatarUrl":{}})");
        QTest::newRow("rank answered with a list")
            << call([](ApiClient& api) { return api.myRank(kToken); }) << 200 << QByteArray("[1]");
        QTest::newRow("unseen count answered with nothing")
            << call([](ApiClient& api) { return api.unseenCount(kToken); }) << 204 << QByteArray();
        QTest::newRow("notification page answered with a list")
            << call([](ApiClient& api) { return api.notifications(kToken); }) << 200
            << QByteArray("[]");
        QTest::newRow("history answered with a list")
            << call([](ApiClient& api) { return api.scoreHistory(kToken); }) << 200
            << QByteArray("[]");
    }

    void wrongShapes() {
        QFETCH(Call, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        answerWith(status, answer);
        auto api = client();
        QVERIFY_THROWS_EXCEPTION(AnswerShapeError, korvane::test::waitFor(operation(api)));
    }

    // Every answer that signs in or renews needs an access token: an empty or missing one is
    // the same failure as an answer of the wrong shape.
    void tokenAnswersNeedAnAccessToken_data() {
        QTest::addColumn<Call>("operation");
        QTest::addColumn<QByteArray>("answer");
        // Seven operations crossed with two answers give fourteen rows, and refresh is checked
        // alongside the sign-in operations.
        const QList<std::pair<const char*, Call>> operations = {
            {"login", call([](ApiClient& api) { return api.login(u"a"_s, u"b"_s); })},
            {"verifyOtp", call([](ApiClient& api) { return api.verifyOtp(u"0912"_s, u"1"_s); })},
            {"registerEmail",
             call([](ApiClient& api) { return api.registerEmail(emailForm(QString())); })},
            {"registerPhone",
             call([](ApiClient& api) { return api.registerPhone(phoneForm(QString())); })},
            {"steamExchange",
             call([](ApiClient& api) { return api.steamExchange(u"c"_s, u"v"_s); })},
            {"steamRegister", call([](ApiClient& api) {
                 return api.steamRegister({.code = u"c"_s, .otpCode = u"1"_s, .phone = u"0912"_s});
             })},
            {"refresh", call([](ApiClient& api) { return api.refresh(u"r"_s); })},
        };
        const QList<std::pair<const char*, QByteArray>> answers = {
            {"empty", R"({"accessToken":"","refreshToken":"r"})"},
            {"missing", R"({"refreshToken":"r"})"},
        };
        for (const auto& [name, operation] : operations) {
            for (const auto& [kind, answer] : answers) {
                QTest::addRow("%s, %s access token", name, kind) << operation << answer;
            }
        }
    }

    void tokenAnswersNeedAnAccessToken() {
        QFETCH(Call, operation);
        QFETCH(QByteArray, answer);
        answerWith(200, answer);
        auto api = client();
        QVERIFY_THROWS_EXCEPTION(AnswerShapeError, korvane::test::waitFor(operation(api)));
    }

    void failureAnswerIsApiExceptionWhateverTheShape() {
        // A failure status is reported as ApiException carrying that status and the fixed message,
        // whatever shape the body has.
        answerWith(400, R"(["not", "an", "object"])");
        auto api = client();
        try {
            korvane::test::waitFor(api.myScore(kToken));
            QFAIL("no failure");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), u"خطایی رخ داد؛ دوباره تلاش کن"_s);
            QCOMPARE(failure.statusCode(), 400);
        }
    }

    void ignoredAnswersComeBackUnread() {
        answerWith(200, R"([1, "x"])");
        auto api = client();
        // An answer that is not read comes back as the parsed JSON itself, and an empty body,
        // whether with 204 or 200, comes back as null.
        QVERIFY(korvane::test::waitFor(api.markSeen(kToken)) ==
                nlohmann::json::parse(R"([1, "x"])"));
        answerWith(204, QByteArray());
        QVERIFY(korvane::test::waitFor(api.acceptRequest(kToken, u"r"_s)).is_null());
        // A claim is done whatever its success answer holds.
        answerWith(200, QByteArray());
        QVERIFY(korvane::test::waitFor(api.claimMission(kToken, u"k"_s)).is_null());
        answerWith(201, R"(["done"])");
        QVERIFY(korvane::test::waitFor(api.claimMission(kToken, u"k"_s)).is_array());
    }

    void listsDropItemsThatAreNotObjects() {
        // Of the five entries only the two objects are kept, in their order.
        answerWith(200, R"([{"username": "ali"}, 5, null, "x", {"displayName": "سارا"}])");
        auto api = client();
        const auto friends = korvane::test::waitFor(api.friends(kToken));
        QCOMPARE(friends.size(), 2);
        QCOMPARE(friends[0].username, u"ali"_s);
        QCOMPARE(friends[1].displayName, u"سارا"_s);
    }

    void notificationPage_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("items");
        QTest::addColumn<qint64>("total");
        // A numeric total is truncated (7.9 gives 7). A missing or text total falls back to the
        // number of object items, so 2 of the 3 entries here. Items that are not a list give none
        // but keep a numeric total.
        QTest::newRow("empty items, no total") << QByteArray(R"({"items": []})") << 0 << qint64(0);
        QTest::newRow("real total")
            << QByteArray(R"({"items": [{}], "total": 7.9})") << 1 << qint64(7);
        QTest::newRow("text total counts the items")
            << QByteArray(R"({"items": [{}, 3, {}], "total": "9"})") << 2 << qint64(2);
        QTest::newRow("items not a list")
            << QByteArray(R"({"items": {}, "total": 4})") << 0 << qint64(4);
        QTest::newRow("nothing") << QByteArray("{}") << 0 << qint64(0);
    }

    void notificationPage() {
        QFETCH(QByteArray, answer);
        QFETCH(int, items);
        QFETCH(qint64, total);
        answerWith(200, answer);
        auto api = client();
        const auto page = korvane::test::waitFor(api.notifications(kToken));
        QCOMPARE(page.items.size(), items);
        QCOMPARE(page.total, total);
    }

    // Counts that must be JSON numbers: texts do not count.
    void numbersOnly_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("unseen");
        QTest::addColumn<qint64>("rank");  // -1 for none
        QTest::addColumn<qint64>("owned");
        // One body serves all three calls, each of which reads its own key. Real numbers are
        // truncated, 4.8 to 4, 12.7 to 12 and 41.9 to 41, while texts and null give 0, or no rank.
        QTest::newRow("numbers") << QByteArray(
                                        R"({"count": 4.8, "rank": 12.7, "ownedGamesCount": 41.9})")
                                 << qint64(4) << qint64(12) << qint64(41);
        QTest::newRow("texts and null")
            << QByteArray(R"({"count": "3", "rank": "3", "ownedGamesCount": null})") << qint64(0)
            << qint64(-1) << qint64(0);
        QTest::newRow("absent") << QByteArray("{}") << qint64(0) << qint64(-1) << qint64(0);
    }

    void numbersOnly() {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, unseen);
        QFETCH(qint64, rank);
        QFETCH(qint64, owned);
        answerWith(200, answer);
        auto api = client();
        QCOMPARE(korvane::test::waitFor(api.unseenCount(kToken)), unseen);
        QCOMPARE(korvane::test::waitFor(api.myRank(kToken)).value_or(-1), rank);
        QCOMPARE(korvane::test::waitFor(api.syncSteam(kToken)), owned);
    }

    void recordsAreReadFromTheirAnswers() {
        auto api = client();
        // A history item that is not an object is dropped, and a history that is not a list gives
        // an empty result.
        answerWith(200, R"({"history": [{"amount": 5, "reason": "mission"}, 1]})");
        const auto history = korvane::test::waitFor(api.scoreHistory(kToken));
        QCOMPARE(history.size(), 1);
        QCOMPARE(history[0].amount, 5);
        answerWith(200, R"({"history": {"amount": 5}})");
        QVERIFY(korvane::test::waitFor(api.scoreHistory(kToken)).isEmpty());

        // A null persona name is read as absent while the avatar text is kept.
        answerWith(200, "{\"personaName\": null, \"avatarUrl\": \"https://a/b.png\"}");
        const auto pending = korvane::test::waitFor(api.steamPending(u"c"_s));
        QVERIFY(!pending.personaName);
        QCOMPARE(pending.avatarUrl, u"https://a/b.png"_s);

        answerWith(200, "{\"url\": \"https://steam.example/link\"}");
        QCOMPARE(korvane::test::waitFor(api.steamLinkUrl(kToken)), u"https://steam.example/link"_s);

        answerWith(200, R"({"accessToken": "a1", "refreshToken": "r1"})");
        const auto tokens = korvane::test::waitFor(api.verifyOtp(u"p"_s, u"c"_s));
        QCOMPARE(tokens.accessToken, u"a1"_s);
        QCOMPARE(tokens.refreshToken, u"r1"_s);

        answerWith(200, R"({"displayName": "سارا", "gameAccounts": [{"id": "g1"}]})");
        // updateProfile returns the profile read from its answer, lists included.
        const auto profile = korvane::test::waitFor(api.updateProfile(kToken, {.bio = u"x"_s}));
        QCOMPARE(profile.displayName, u"سارا"_s);
        QCOMPARE(profile.gameAccounts.size(), 1);

        // A 201 counts as success, and the created account is read from the body.
        answerWith(201, R"({"id": "s1", "platform": "x", "handle": "h"})");
        const auto account = korvane::test::waitFor(api.addSocialAccount(kToken, u"x"_s, u"h"_s));
        QCOMPARE(account.id, u"s1"_s);
    }
};

QTEST_GUILESS_MAIN(OperationsTest)
#include "tst_operations.moc"
