/*
 * Checks Session against a fake platform server, an in-memory credential store and a temporary
 * preferences file, each test building a fresh Fixture and driving Session's coroutines to their
 * end with test::waitFor. Routes or handlers on the server set each answer and its delay or fault;
 * afterwards the tests compare the recorded requests, the store's entries and call log, the tokens
 * and profile held in memory, and the number of changed signals. Several tests start a second
 * call, a sign-out, while a delayed answer is still pending, so the order in which the session
 * applies results is what they check.
 */
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <memory_secret_store.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Fault = FakeReply::Fault;

namespace {

// For the one case that runs into the bound: its answer comes twice as late.
constexpr auto kShortBound = 300ms;
// Store keys under which the session is expected to keep the two tokens; tests read and compare
// entries by them.
const QString kAccessKey = u"launcher.accessToken"_s;
const QString kRefreshKey = u"launcher.refreshToken"_s;
// Answer of a successful renewal; rows and tests expecting a renewed session look for "a2" and
// "r2" from here.
const QByteArray kNewPair = R"({"accessToken":"a2","refreshToken":"r2"})";

// A session over the fake platform, an in-memory credential store and a temporary
// preferences file, as a new run finds it: the last run's tokens stored, nothing in memory.
struct Fixture {
    // Seeds the store with a1/r1 so the session starts with tokens only in the store and none in
    // memory; bounds stay generous unless a test passes shorter ones.
    explicit Fixture(ApiBounds bounds = kGenerousBounds) : api(http, server.baseUrl(), bounds) {
        secrets.entries.insert(kAccessKey, u"a1"_s);
        secrets.entries.insert(kRefreshKey, u"r1"_s);
    }

    // Members are initialised in declaration order, which this order relies on: dir before prefs,
    // which uses its path; server and http before api; all three before session; session before
    // the spy that watches it.
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(u"prefs.ini"_s));
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api;
    MemorySecretStore secrets;
    Session session{*prefs, api, secrets};
    // Counts every changed emission from construction onward, so a test clears it when earlier
    // steps should not be counted.
    QSignalSpy changes{&session, &Session::changed};

    // One "METHOD target" entry per recorded request, in the order sent, so tests can compare the
    // exact sequence.
    QList<QByteArray> targets() const {
        QList<QByteArray> sent;
        for (const RecordedRequest& request : server.requests()) {
            sent.append(request.method + ' ' + request.target);
        }
        return sent;
    }
};

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tryRefresh_data() {
        QTest::addColumn<int>("refreshStatus");
        QTest::addColumn<int>("refreshFault");
        QTest::addColumn<int>("refreshDelayMs");
        QTest::addColumn<int>("profileStatus");
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<int>("expectedChanges");
        // An empty list means the whole store must be empty afterwards, not only these two keys.
        QTest::addColumn<QStringList>(
            "expectedStore");  // access token, refresh token; empty: removed
        QTest::addColumn<QString>("expectedAccessToken");  // in memory; empty: none
        QTest::addColumn<bool>("expectProfile");

        const int none = int(Fault::none);
        const QStringList kept({u"a1"_s, u"r1"_s});
        const QStringList renewed({u"a2"_s, u"r2"_s});
        // A refusal of the refresh token by the platform clears memory and store and emits one
        // change.
        QTest::newRow("401 ends the session")
            << 401 << none << 0 << 200 << false << 1 << QStringList() << QString() << false;
        QTest::newRow("403 ends the session")
            << 403 << none << 0 << 200 << false << 1 << QStringList() << QString() << false;
        // Server-side or rate-limit failures emit nothing and keep a1/r1 stored for a later try,
        // with nothing taken into memory.
        QTest::newRow("500 keeps the stored tokens")
            << 500 << none << 0 << 200 << false << 0 << kept << QString() << false;
        QTest::newRow("429 keeps the stored tokens")
            << 429 << none << 0 << 200 << false << 0 << kept << QString() << false;
        // The reply is delayed 2 × 300 = 600 ms, twice the short bound, so the call runs out of
        // time.
        QTest::newRow("time-out keeps the stored tokens")
            << 200 << none << int(2 * kShortBound.count()) << 200 << false << 0 << kept << QString()
            << false;
        QTest::newRow("dropped connection keeps the stored tokens")
            << 200 << int(Fault::dropConnection) << 0 << 200 << false << 0 << kept << QString()
            << false;
        // The renewal still counts as a success when only the profile read fails: one change for
        // the tokens, none for a profile.
        QTest::newRow("profile read fails after a good refresh")
            << 200 << none << 0 << 500 << true << 1 << renewed << u"a2"_s << false;
        QTest::newRow("refresh and profile succeed")
            << 200 << none << 0 << 200 << true << 2 << renewed << u"a2"_s << true;
    }

    void tryRefresh() {
        QFETCH(int, refreshStatus);
        QFETCH(int, refreshFault);
        QFETCH(int, refreshDelayMs);
        QFETCH(int, profileStatus);
        QFETCH(bool, expectedResult);
        QFETCH(int, expectedChanges);
        QFETCH(QStringList, expectedStore);
        QFETCH(QString, expectedAccessToken);
        QFETCH(bool, expectProfile);
        // Only the time-out row sets a delay, so only it runs under the short bounds.
        Fixture f(refreshDelayMs > 0 ? ApiBounds{kShortBound, kShortBound} : kGenerousBounds);
        FakeReply refresh = FakeReply::json(refreshStatus, kNewPair);
        refresh.fault = Fault(refreshFault);
        refresh.delay = std::chrono::milliseconds(refreshDelayMs);
        f.server.route("POST", "/auth/refresh", refresh);
        f.server.route("GET", "/profile/me",
                       FakeReply::json(profileStatus, R"({"username":"sara"})"));

        QCOMPARE(test::waitFor(f.session.tryRefresh()), expectedResult);

        QCOMPARE(f.changes.count(), expectedChanges);
        if (expectedStore.isEmpty()) {
            QVERIFY(f.secrets.entries.isEmpty());
        } else {
            QCOMPARE(f.secrets.entries.value(kAccessKey), expectedStore[0]);
            QCOMPARE(f.secrets.entries.value(kRefreshKey), expectedStore[1]);
        }
        QCOMPARE(f.session.tokens().has_value(), !expectedAccessToken.isEmpty());
        if (f.session.tokens()) {
            QCOMPARE(f.session.tokens()->accessToken, expectedAccessToken);
        }
        QCOMPARE(f.session.profile().has_value(), expectProfile);
        // In every row the first request is the refresh, carrying the stored r1 in its body.
        QVERIFY(!f.server.requests().isEmpty());
        const RecordedRequest& sent = f.server.requests().first();
        QCOMPARE(sent.body, QByteArray(R"({"refreshToken":"r1"})"));
        // On success the last request is the profile read, which must already use the renewed
        // access token.
        if (expectedResult) {
            QCOMPARE(f.server.requests().last().header("Authorization"),
                     std::optional(QByteArray("Bearer a2")));
        }
    }

    void withoutStoredTokenNothingHappens() {
        Fixture f;
        // With nothing stored there is no refresh token to send, so the session must neither call
        // the platform nor emit.
        f.secrets.entries.clear();

        QCOMPARE(test::waitFor(f.session.tryRefresh()), false);

        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.changes.count(), 0);
    }

    // An answer without a usable access token renews nothing and leaves the stored tokens for
    // the next start.
    void wrongShapeOfTheTokenAnswerPropagates_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("a list") << QByteArray("[]");
        QTest::newRow("empty access token")
            << QByteArray(R"({"accessToken":"","refreshToken":"r2"})");
    }

    void wrongShapeOfTheTokenAnswerPropagates() {
        QFETCH(QByteArray, answer);
        Fixture f;
        f.server.route("POST", "/auth/refresh", FakeReply::json(200, answer));

        // The shape error escapes tryRefresh instead of being turned into false; memory stays
        // empty, r1 stays stored and no change is emitted.
        QVERIFY_THROWS_EXCEPTION(AnswerShapeError, test::waitFor(f.session.tryRefresh()));

        QVERIFY(!f.session.tokens());
        QCOMPARE(f.secrets.entries.value(kRefreshKey), u"r1"_s);
        QCOMPARE(f.changes.count(), 0);
    }

    // Platforms rotate refresh tokens: a second refresh with the old token would end the session.
    void overlappingRefreshesShareOneRequest() {
        Fixture f;
        FakeReply refresh = FakeReply::json(200, kNewPair);
        // The delay keeps the first renewal pending while the second call is made.
        refresh.delay = 100ms;
        f.server.route("POST", "/auth/refresh", refresh);
        f.server.route("GET", "/profile/me", FakeReply::json(200, "{}"));

        // Both calls are made before either is awaited, so the second overlaps the first.
        auto both = [&]() -> QCoro::Task<QList<bool>> {
            auto first = f.session.tryRefresh();
            auto second = f.session.tryRefresh();
            const bool firstResult = co_await std::move(first);
            const bool secondResult = co_await std::move(second);
            co_return QList<bool>({firstResult, secondResult});
        };
        QCOMPARE(test::waitFor(both()), QList<bool>({true, true}));
        // Exactly one refresh and one profile read went out for both calls.
        QCOMPARE(f.targets(), QList<QByteArray>({"POST /auth/refresh", "GET /profile/me"}));

        // A refresh after the shared one has ended makes its own request with the new token.
        QCOMPARE(test::waitFor(f.session.tryRefresh()), true);
        // The third request is the new refresh, which must carry the rotated r2.
        QCOMPARE(f.server.requests().at(2).body, QByteArray(R"({"refreshToken":"r2"})"));
    }

    void signOutOvertakingARefreshWins() {
        Fixture f;
        FakeReply refresh = FakeReply::json(200, kNewPair);
        // The delay lets signOut finish while the renewal answer is still pending.
        refresh.delay = 150ms;
        f.server.route("POST", "/auth/refresh", refresh);
        f.server.route("GET", "/profile/me", FakeReply::json(200, "{}"));

        auto refreshing = f.session.tryRefresh();
        test::waitFor(f.session.signOut());
        QCOMPARE(test::waitFor(std::move(refreshing)), false);

        QVERIFY(!f.session.tokens());
        QVERIFY(f.secrets.entries.isEmpty());
        // No profile read follows the late renewal, and the only change is the one from signing
        // out.
        QCOMPARE(f.targets(), QList<QByteArray>({"POST /auth/refresh"}));
        QCOMPARE(f.changes.count(), 1);
    }

    void signOutOvertakingAProfileReadWins() {
        Fixture f;
        FakeReply profile = FakeReply::json(200, R"({"username":"sara"})");
        profile.delay = 150ms;
        f.server.route("GET", "/profile/me", profile);

        // setTokens without its second argument loads the profile, and the 150 ms delay leaves
        // that read pending across the sign-out.
        auto signingIn = f.session.setTokens(TokenPair{u"a2"_s, u"r2"_s});
        test::waitFor(f.session.signOut());
        test::waitFor(std::move(signingIn));

        QVERIFY(!f.session.profile());
        QVERIFY(!f.session.tokens());
    }

    // Between the two writes of the new pair: the refresh must not report a session that the
    // sign-out ended.
    void signOutBetweenTheStoreWritesWins() {
        Fixture f;
        // Each store call takes 20 ms, so the sign-out started by the hook can run while the
        // refresh is still writing.
        f.secrets.delay = 20ms;
        f.server.route("POST", "/auth/refresh", FakeReply::json(200, kNewPair));
        f.server.route("GET", "/profile/me", FakeReply::json(200, "{}"));
        // Empty until the hook fires on the access-token write; the check below confirms it fired.
        std::optional<QCoro::Task<>> signingOut;
        f.secrets.onCall = [&](const QString& call) {
            if (call == u"write launcher.accessToken"_s) {
                signingOut.emplace(f.session.signOut());
            }
        };

        // The refresh reports failure, stores nothing and sends no profile read, because the
        // sign-out ended the session between its two writes.
        QCOMPARE(test::waitFor(f.session.tryRefresh()), false);
        QVERIFY(signingOut);
        test::waitFor(std::move(*signingOut));

        QVERIFY(!f.session.tokens());
        QVERIFY(f.secrets.entries.isEmpty());
        QCOMPARE(f.targets(), QList<QByteArray>({"POST /auth/refresh"}));
    }

    // The sign-in itself succeeded; a profile answer of the wrong shape is one more platform
    // failure, so the screen does not report a failed sign-in over stored tokens.
    void wrongShapedProfileKeepsTheSignIn() {
        Fixture f;
        f.server.route("GET", "/profile/me", FakeReply::json(200, R"(["sara"])"));
        f.server.route("POST", "/auth/refresh", FakeReply::json(200, kNewPair));

        // The one change is from taking the tokens; the list-shaped profile is dropped without
        // undoing the sign-in.
        test::waitFor(f.session.setTokens(TokenPair{u"a2"_s, u"r2"_s}));
        QCOMPARE(f.session.tokens()->accessToken, u"a2"_s);
        QVERIFY(!f.session.profile());
        QCOMPARE(f.changes.count(), 1);

        // A later renewal also succeeds despite the same profile answer.
        QCOMPARE(test::waitFor(f.session.tryRefresh()), true);
        QVERIFY(!f.session.profile());
    }

    // What the store could not keep or remove must not restore a session at the next start.
    void storeFailuresNeverRestoreASession_data() {
        QTest::addColumn<bool>("refusesWrites");
        QTest::addColumn<bool>("refusesRemovals");
        QTest::addColumn<bool>("signOut");
        QTest::newRow("new tokens refused") << true << false << false;
        QTest::newRow("sign-out cannot remove") << false << true << true;
    }

    void storeFailuresNeverRestoreASession() {
        QFETCH(bool, refusesWrites);
        QFETCH(bool, refusesRemovals);
        QFETCH(bool, signOut);
        Fixture f;
        f.secrets.refusesWrites = refusesWrites;
        f.secrets.refusesRemovals = refusesRemovals;

        // The tokens are held in memory for this run whether or not the store accepted them.
        test::waitFor(f.session.setTokens(TokenPair{u"a2"_s, u"r2"_s}, false));
        QCOMPARE(f.session.tokens()->accessToken, u"a2"_s);
        if (signOut) {
            test::waitFor(f.session.signOut());
        }

        // A second Session over the same preferences, client and store stands for the next start;
        // it must send no refresh at all, even when the store could not remove what it held.
        Session nextStart(*f.prefs, f.api, f.secrets);
        QCOMPARE(test::waitFor(nextStart.tryRefresh()), false);
        QVERIFY(f.server.requests().isEmpty());
    }

    void setTokensStoresThenNotifiesThenLoads_data() {
        QTest::addColumn<bool>("loadProfile");
        QTest::addColumn<int>("expectedChanges");
        // With a profile load there are two changes: one for the tokens, one for the profile.
        QTest::newRow("with profile") << true << 2;
        QTest::newRow("without profile") << false << 1;
    }

    void setTokensStoresThenNotifiesThenLoads() {
        QFETCH(bool, loadProfile);
        QFETCH(int, expectedChanges);
        Fixture f;
        // Cleared so the call log shows only the writes made by setTokens.
        f.secrets.entries.clear();
        f.server.route("GET", "/profile/me", FakeReply::json(200, R"({"displayName":"سارا"})"));
        // Records how many requests had been sent at each change; zero at the first change shows
        // the notification comes before the profile request.
        QList<qsizetype> requestsAtChange;
        connect(&f.session, &Session::changed, this,
                [&] { requestsAtChange.append(f.server.requests().size()); });

        test::waitFor(f.session.setTokens(TokenPair{u"a2"_s, u"r2"_s}, loadProfile));

        // The access token is written before the refresh token.
        QCOMPARE(f.secrets.calls,
                 QStringList({u"write launcher.accessToken"_s, u"write launcher.refreshToken"_s}));
        QCOMPARE(f.secrets.entries.value(kAccessKey), u"a2"_s);
        QCOMPARE(f.secrets.entries.value(kRefreshKey), u"r2"_s);
        QCOMPARE(f.changes.count(), expectedChanges);
        QCOMPARE(requestsAtChange.first(), 0);
        QCOMPARE(f.server.requests().size(), loadProfile ? 1 : 0);
        // Without a profile the name falls back to the fixed default.
        QCOMPARE(f.session.displayName(), loadProfile ? u"سارا"_s : u"گیمر"_s);
    }

    // A profile answered to a sign-in that has ended never reaches the session, signed out or
    // signed in again.
    void aProfileOfAnEndedSignInIsDropped() {
        Fixture f;
        test::waitFor(f.session.setTokens(TokenPair{u"a1"_s, u"r1"_s}, false));
        // Handle of this sign-in; after the sign-out it names an ended sign-in.
        const SignIn first = f.session.currentSignIn();
        test::waitFor(f.session.signOut());
        // Counting starts after the sign-out, so the single change expected below comes from the
        // b1 sign-in.
        f.changes.clear();
        const auto old = UserProfile::fromJson(nlohmann::json::parse(R"({"username":"old"})"));
        // The stale handle is ignored both while signed out and after another sign-in.
        f.session.setProfile(old, first);
        test::waitFor(f.session.setTokens(TokenPair{u"b1"_s, u"s1"_s}, false));
        f.session.setProfile(old, first);
        QVERIFY(!f.session.profile());
        QCOMPARE(f.changes.count(), 1);

        // A profile given with the current handle is taken and emits a change.
        f.session.setProfile(UserProfile::fromJson(nlohmann::json::parse(R"({"username":"new"})")),
                             f.session.currentSignIn());
        QCOMPARE(f.session.displayName(), u"new"_s);
        QCOMPARE(f.changes.count(), 2);
    }

    void failedProfileReadKeepsTheOldProfile() {
        Fixture f;
        f.server.route("GET", "/profile/me", FakeReply::json(503, "{}"));
        test::waitFor(f.session.setTokens(TokenPair{u"a2"_s, u"r2"_s}, false));
        f.session.setProfile(UserProfile::fromJson(nlohmann::json::parse(R"({"username":"old"})")),
                             f.session.currentSignIn());
        f.changes.clear();

        // The 503 answer leaves the old profile in place and emits nothing.
        test::waitFor(f.session.refreshProfile());

        QCOMPARE(f.session.displayName(), u"old"_s);
        QCOMPARE(f.changes.count(), 0);
    }

    void refreshProfileWithoutTokensDoesNothing() {
        Fixture f;
        // The fixture's tokens are only in the store, not in memory, so there is nothing to send.
        test::waitFor(f.session.refreshProfile());
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.changes.count(), 0);
    }

    void signOutForgetsAndRemovesBothTokens() {
        Fixture f;
        f.server.route("GET", "/profile/me", FakeReply::json(200, R"({"username":"sara"})"));
        test::waitFor(f.session.setTokens(TokenPair{u"a2"_s, u"r2"_s}));
        f.changes.clear();
        f.secrets.calls.clear();

        test::waitFor(f.session.signOut());

        QVERIFY(!f.session.tokens());
        QVERIFY(!f.session.profile());
        QCOMPARE(f.secrets.calls, QStringList({u"remove launcher.accessToken"_s,
                                               u"remove launcher.refreshToken"_s}));
        QVERIFY(f.secrets.entries.isEmpty());
        QCOMPARE(f.changes.count(), 1);
        // The only request remains the profile read made by setTokens; signing out sends nothing.
        QCOMPARE(f.server.requests().size(), 1);
    }

    // Without a credential store the session still works for the run; tokens never go to the
    // preferences in the clear.
    void withoutACredentialStoreTheSessionLivesForTheRun() {
        Fixture f;
        f.secrets.available = false;

        // An unavailable store makes the start-up refresh throw, yet setTokens below still
        // succeeds for the run.
        QVERIFY_THROWS_EXCEPTION(SecretStoreError, test::waitFor(f.session.tryRefresh()));
        test::waitFor(
            f.session.setTokens(TokenPair{u"secret-access"_s, u"secret-refresh"_s}, false));

        QCOMPARE(f.session.tokens()->accessToken, u"secret-access"_s);
        QCOMPARE(f.changes.count(), 1);
        // Destroying the preferences object lets the file be read back from disk before checking
        // it holds neither token.
        f.prefs.reset();
        QFile file(f.dir.filePath(u"prefs.ini"_s));
        const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QVERIFY(!written.contains("secret"));
    }

    void displayName_data() {
        QTest::addColumn<QByteArray>("profile");  // empty: no profile
        QTest::addColumn<QString>("expected");
        // The display name wins when present and non-empty; otherwise the user name, then the
        // default.
        QTest::newRow("display name")
            << QByteArray(R"({"displayName":"سارا","username":"sara"})") << u"سارا"_s;
        QTest::newRow("user name only") << QByteArray(R"({"username":"sara"})") << u"sara"_s;
        QTest::newRow("empty display name")
            << QByteArray(R"({"displayName":"","username":"sara"})") << u"sara"_s;
        QTest::newRow("neither") << QByteArray("{}") << u"گیمر"_s;
        // An empty byte array skips setProfile, so no profile is set at all.
        QTest::newRow("no profile") << QByteArray() << u"گیمر"_s;
    }

    void displayName() {
        QFETCH(QByteArray, profile);
        QFETCH(QString, expected);
        Fixture f;
        test::waitFor(f.session.setTokens(TokenPair{u"a1"_s, u"r1"_s}, false));
        f.changes.clear();
        if (!profile.isEmpty()) {
            f.session.setProfile(
                UserProfile::fromJson(nlohmann::json::parse(profile.toStdString())),
                f.session.currentSignIn());
            QCOMPARE(f.changes.count(), 1);
        }
        QCOMPARE(f.session.displayName(), expected);
        // The same value must also be readable through the Qt property system.
        QCOMPARE(f.session.property("displayName").toString(), expected);
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
