/*
 * Tests the sign-in screen model around the Steam browser round trip. Starting a sign-in opens a
 * scripted browser and waits on a local listener for its callback. The screen then exchanges the
 * code, opens the completion form for a pending account, or returns to the form it came from with
 * a message. Fixture wires the screen to a fake platform server and a token store that records
 * each pair, and steamFrom starts a sign-in from login or register and waits until the waiting
 * view is left. Several tests check that the listener's port refuses connections once the wait
 * ends.
 */
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <fake_platform_server.h>
#include <finish_requests.h>
#include <generous_bounds.h>
#include <steam_browser.h>
#include <wait_for.h>

#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/steam/steam_verifier.h"
#include "features/auth/auth_screen_model.h"
#include "features/auth/login_form_model.h"
#include "features/auth/register/register_form_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray kTokens = R"({"accessToken":"a1","refreshToken":"r1"})";
// Expected screen messages, compared exactly with the screen's error text.
const QString kConflict = u"این استیم به حساب دیگری وصل است."_s;
const QString kTimeout = u"زمان ورود با استیم تمام شد؛ دوباره تلاش کن."_s;
const QString kBrowser = u"مرورگر باز نشد؛ دوباره تلاش کن."_s;
const QString kFailed = u"ورود با استیم کامل نشد؛ دوباره تلاش کن."_s;
const QString kNotice =
    u"برای وصل‌شدن استیم، با حساب قبلی‌ات وارد شو."_s;

// A connection not made within 1000 ms counts as refused; tests use this to show the callback
// listener was shut down.
bool refusesConnections(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return !socket.waitForConnected(1000);
}

struct Fixture {
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    SteamBrowser browser;
    QList<TokenPair> stored;
    // store() is called while constructing screen; stored is declared earlier, so the captured
    // list exists.
    AuthScreenModel screen{api, store(), browser.opener(), AuthTiming{1s, {}, 0ms}};
    QSignalSpy signedIn{&screen, &AuthScreenModel::signedIn};

    AuthScreenModel::TokenStore store() {
        return [this](TokenPair pair) -> QCoro::Task<> {
            stored.append(pair);
            co_return;
        };
    }

    // nullptr whenever the screen shows a form other than login.
    LoginFormModel* login() const { return qobject_cast<LoginFormModel*>(screen.form()); }

    QList<QByteArray> targets() const {
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            lines.append(request.method + ' ' + request.path());
        }
        return lines;
    }

    // Starts a Steam sign-in from the login or the registration view and lets it end.
    void steamFrom(const QString& view) {
        // Login is the screen's starting view, so only register needs a switch before the view
        // check.
        if (view == u"register"_s) {
            screen.showRegister();
        }
        QCOMPARE(screen.viewName(), view);
        screen.startSteam();
        // Waits until the waiting view is left, whatever the outcome.
        QTRY_VERIFY(screen.viewName() != u"steamWaiting"_s);
    }
};

}  // namespace

class AuthScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void steamOkExchangesTheCodeWithTheVerifier() {
        Fixture f;
        f.browser.callbackQuery = u"status=ok&code=C1"_s;
        f.server.route("POST", "/auth/steam/exchange", FakeReply::json(200, kTokens));
        f.screen.startSteam();
        f.screen.startSteam();  // a second tap finds the waiting view
        QTRY_COMPARE(f.signedIn.size(), 1);

        // Two taps open the browser only once.
        QCOMPARE(f.browser.opened.size(), 1);
        const QString challenge =
            QUrlQuery(f.browser.opened.first()).queryItemValue(u"challenge"_s);
        QCOMPARE(f.targets(), QList<QByteArray>{"POST /auth/steam/exchange"});
        const auto body = nlohmann::json::parse(f.server.requests().first().body.toStdString());
        QCOMPARE(body["code"].get<std::string>(), "C1");
        const QString verifier = QString::fromStdString(body["verifier"].get<std::string>());
        // challengeFor must turn the verifier sent to the exchange into the challenge put in the
        // browser URL, tying both ends of the sign-in together.
        QCOMPARE(challengeFor(verifier), challenge);
        QCOMPARE(f.stored, (QList<TokenPair>{{u"a1"_s, u"r1"_s}}));
        QVERIFY(refusesConnections(f.browser.port()));
    }

    void steamFailureReturnsToItsForm_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("callback");  // null: the browser never comes back
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("exchangeStatus");
        QTest::addColumn<QByteArray>("exchangeAnswer");
        QTest::addColumn<QString>("message");

        // Every case runs from both login and register; the tag prefixes the view name.
        for (const QString& from : {u"login"_s, u"register"_s}) {
            const QByteArray tag = from.toLatin1() + ": ";
            QTest::newRow(tag + "conflict")
                << from << u"status=error&reason=conflict"_s << true << 200 << kTokens << kConflict;
            // A null callback means the browser never calls back, so the wait ends with the
            // timeout message.
            QTest::newRow(tag + "timeout")
                << from << QString() << true << 200 << kTokens << kTimeout;
            QTest::newRow(tag + "browser reason")
                << from << u"status=error&reason=browser"_s << true << 200 << kTokens << kBrowser;
            // "Conflict" with a capital C gets the generic text, so reasons are matched
            // case-sensitively.
            QTest::newRow(tag + "other reason")
                << from << u"status=error&reason=Conflict"_s << true << 200 << kTokens << kFailed;
            QTest::newRow(tag + "no reason")
                << from << u"status=denied"_s << true << 200 << kTokens << kFailed;
            // A refused opener gives the browser message even though the callback would be ok.
            QTest::newRow(tag + "opener refuses")
                << from << u"status=ok&code=C"_s << false << 200 << kTokens << kBrowser;
            QTest::newRow(tag + "exchange refused")
                << from << u"status=ok&code=C"_s << true << 400
                << QByteArray(R"({"message":"کد منقضی شده است"})") << u"کد منقضی شده است"_s;
            // A JSON array instead of a token object gives the generic failure.
            QTest::newRow(tag + "exchange answer unreadable")
                << from << u"status=ok&code=C"_s << true << 200 << QByteArray("[]") << kFailed;
        }
    }

    void steamFailureReturnsToItsForm() {
        QFETCH(QString, from);
        QFETCH(QString, callback);
        QFETCH(bool, opens);
        QFETCH(int, exchangeStatus);
        QFETCH(QByteArray, exchangeAnswer);
        Fixture f;
        if (!callback.isNull()) {
            f.browser.callbackQuery = callback;
        }
        f.browser.opens = opens;
        f.server.route("POST", "/auth/steam/exchange",
                       FakeReply::json(exchangeStatus, exchangeAnswer));
        f.steamFrom(from);

        QFETCH(QString, message);
        // The screen returns to the view it started from, with the message, no sign-in, no tokens
        // and a closed listener.
        QCOMPARE(f.screen.viewName(), from);
        QCOMPARE(f.screen.error(), message);
        QCOMPARE(f.signedIn.size(), 0);
        QVERIFY(f.stored.isEmpty());
        QVERIFY(refusesConnections(f.browser.port()));
    }

    // The Steam message stays while the user retries the form, and goes with a change of view.
    void steamMessageStaysUntilTheViewChanges() {
        Fixture f;
        f.browser.callbackQuery = u"status=error&reason=conflict"_s;
        f.steamFrom(u"login"_s);
        f.server.route("POST", "/auth/login", FakeReply::json(401, R"({"message":"نه"})"));
        f.login()->setEmail(u"a@b.ir"_s);
        f.login()->setPassword(u"pw"_s);
        test::waitFor(f.login()->loginPasswordTask());
        // The login form's error and the screen's Steam message are kept apart; the failed retry
        // leaves the Steam message.
        QCOMPARE(f.login()->error(), u"نه"_s);
        QCOMPARE(f.screen.error(), kConflict);

        f.screen.showForgot();
        QCOMPARE(f.screen.viewName(), u"forgot"_s);
        // Changing the view clears the screen message.
        QVERIFY(f.screen.error().isEmpty());
    }

    void pendingOpensTheCompletion_data() {
        QTest::addColumn<int>("lookupStatus");
        QTest::addColumn<QByteArray>("lookupAnswer");
        QTest::addColumn<QString>("persona");
        QTest::newRow("with persona")
            << 200 << QByteArray("{\"personaName\":\"Gabe\",\"avatarUrl\":\"https://a/b.png\"}")
            << u"Gabe"_s;
        // A failed or unreadable lookup still opens the completion, just without pending details.
        QTest::newRow("lookup failed") << 500 << QByteArray("{}") << QString();
        QTest::newRow("lookup unreadable") << 200 << QByteArray("[]") << QString();
    }

    void pendingOpensTheCompletion() {
        QFETCH(int, lookupStatus);
        QFETCH(QByteArray, lookupAnswer);
        Fixture f;
        // The code is percent-decoded, so P%201 becomes "P 1".
        f.browser.callbackQuery = u"status=pending&code=P%201"_s;
        f.server.route("GET", "/auth/steam/pending", FakeReply::json(lookupStatus, lookupAnswer));
        f.steamFrom(u"register"_s);

        QFETCH(QString, persona);
        QCOMPARE(f.screen.viewName(), u"steamPending"_s);
        QCOMPARE(f.screen.pendingCode().value_or(QString()), u"P 1"_s);
        QCOMPARE(f.targets(), QList<QByteArray>{"GET /auth/steam/pending"});
        // Pending details exist only when the lookup gives a readable object.
        QCOMPARE(f.screen.pending().has_value(), !persona.isNull());
        if (!persona.isNull()) {
            QCOMPARE(f.screen.pending()->personaName.value_or(QString()), persona);
        }
        QVERIFY(f.screen.error().isEmpty());
    }

    // A pending Steam account linked to the account of the next sign-in, after the tokens are
    // stored and with the new access token; a failed link still signs in.
    void pendingCodeIsLinkedAfterTheNextSignIn_data() {
        QTest::addColumn<int>("linkStatus");
        QTest::newRow("linked") << 200;
        QTest::newRow("link failed") << 500;
    }

    void pendingCodeIsLinkedAfterTheNextSignIn() {
        QFETCH(int, linkStatus);
        Fixture f;
        f.browser.callbackQuery = u"status=pending&code=P1"_s;
        f.server.route("GET", "/auth/steam/pending", FakeReply::json(500, "{}"));
        f.server.route("POST", "/auth/login", FakeReply::json(200, kTokens));
        f.server.route("POST", "/me/steam/link-pending", FakeReply::json(linkStatus, "{}"));
        f.steamFrom(u"login"_s);
        f.screen.linkExisting();
        QCOMPARE(f.screen.viewName(), u"login"_s);
        QCOMPARE(f.login()->notice(), kNotice);

        // The link waits through other views.
        f.screen.showRegister();
        f.screen.showLogin();
        QCOMPARE(f.login()->notice(), kNotice);

        f.server.clearRequests();
        f.login()->setEmail(u"a@b.ir"_s);
        f.login()->setPassword(u"pw"_s);
        test::waitFor(f.login()->loginPasswordTask());
        QCOMPARE(f.signedIn.size(), 1);
        QCOMPARE(f.stored.size(), 1);
        // Login comes first, then the link request.
        QCOMPARE(f.targets(),
                 (QList<QByteArray>{"POST /auth/login", "POST /me/steam/link-pending"}));
        const RecordedRequest& link = f.server.requests().last();
        QCOMPARE(link.body, R"({"code":"P1"})");
        // The link request carries the new access token a1 from the login reply.
        QCOMPARE(link.header("Authorization").value_or(QByteArray()), "Bearer a1");
        // The link code is dropped whether the link answered 200 or 500.
        QVERIFY(!f.screen.hasLinkCode());
    }

    void cancelledCompletionForgetsTheLink() {
        Fixture f;
        f.browser.callbackQuery = u"status=pending&code=P1"_s;
        f.server.route("GET", "/auth/steam/pending", FakeReply::json(200, "{}"));
        f.steamFrom(u"login"_s);
        f.screen.cancelCompletion();
        QCOMPARE(f.screen.viewName(), u"login"_s);
        QVERIFY(!f.screen.hasLinkCode());
        QVERIFY(f.login()->notice().isEmpty());
    }

    void cancelWhileWaitingClosesTheListener() {
        Fixture f;
        f.screen.showRegister();
        f.screen.startSteam();
        QTRY_COMPARE(f.browser.opened.size(), 1);
        f.screen.cancelSteam();
        // Cancelling the wait returns to the view the sign-in started from, with no message.
        QCOMPARE(f.screen.viewName(), u"register"_s);
        QVERIFY(f.screen.error().isEmpty());
        QVERIFY(refusesConnections(f.browser.port()));
    }

    // A cancel is final: an exchange that answers after it signs nobody in.
    void cancelAfterOkDropsTheLateTokens() {
        Fixture f;
        f.browser.callbackQuery = u"status=ok&code=C1"_s;
        FakeReply slow = FakeReply::json(200, kTokens);
        // The delay lets the cancel come after the exchange was sent but before it is answered.
        slow.delay = 200ms;
        f.server.route("POST", "/auth/steam/exchange", slow);
        f.screen.startSteam();
        QTRY_COMPARE(f.server.requests().size(), 1);
        f.screen.cancelSteam();
        QCOMPARE(f.screen.viewName(), u"login"_s);
        // Once requests on the manager are answered, the late tokens must still sign nobody in.
        QVERIFY(korvane::test::allAnswered(f.http));
        QCOMPARE(f.signedIn.size(), 0);
        QVERIFY(f.stored.isEmpty());
        QCOMPARE(f.screen.viewName(), u"login"_s);
        QVERIFY(f.screen.error().isEmpty());
    }

    void disposedScreenEndsTheWait() {
        Fixture f;
        f.screen.startSteam();
        QTRY_COMPARE(f.browser.opened.size(), 1);
        f.screen.dispose();
        // Disposing closes the listener but leaves the view as it was.
        QVERIFY(refusesConnections(f.browser.port()));
        QCOMPARE(f.screen.viewName(), u"steamWaiting"_s);
    }

    void viewsStartFresh() {
        Fixture f;
        QPointer<QObject> first = f.screen.form();
        f.login()->setEmail(u"a@b.ir"_s);
        f.screen.showRegister();
        QVERIFY(qobject_cast<RegisterFormModel*>(f.screen.form()) != nullptr);
        f.screen.showLogin();
        QVERIFY(f.login() != nullptr);
        QVERIFY(f.login()->email().isEmpty());
        // The old login form is destroyed once the view changes, possibly later, so it is polled.
        QTRY_VERIFY(first.isNull());
    }

    // The default Steam wait is 240 s, four minutes.
    void steamWaitsFourMinutes() { QCOMPARE(AuthTiming().steamWait, 240s); }
};

QTEST_GUILESS_MAIN(AuthScreenTest)
#include "tst_auth_screen.moc"
