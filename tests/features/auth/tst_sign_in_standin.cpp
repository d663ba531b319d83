/*
 * Runs the sign-in flows end to end against fake::Platform behind a FakePlatformServer. The first
 * test covers the demo account's password and one-time-code sign-ins. The Steam tests let
 * AuthScreenModel ask a Browser to open the platform's sign-in address; the Browser fetches it,
 * then calls /auth/steam/choose with an identity and, optionally, a replaced challenge. The tests
 * then check the screen's view, its error, the signedIn signal and the stored token pairs. A
 * data-driven test requests the sign-in address directly to see which ports and challenges the
 * platform refuses.
 */
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <platform.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "core/steam/steam_verifier.h"
#include "features/auth/auth_screen_model.h"
#include "features/auth/login_form_model.h"
#include "features/auth/resend_countdown.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The browser against the stand-in platform: it opens the sign-in address, picks a Steam
// identity and follows the platform's redirect back to the launcher's listener.
struct Browser {
    // The Browser's own network manager, separate from the launcher's.
    QNetworkAccessManager http;
    // The identity sent to the choose step; the tests use "demo", "new" and "deny".
    QString who = u"demo"_s;
    // Replaces the launcher's challenge, as a page that did not start this sign-in would.
    QString forgedChallenge;
    // HTTP status of the first request; it stays 0 if no HTTP status was received.
    int loginStatus = 0;
    // Body of the choose step's reply, in which the known-account test looks for the success text.
    QByteArray landing;

    // Runs the two requests one after the other and returns true whatever their status, so tests
    // judge the outcome from the screen model's state.
    QCoro::Task<bool> open(QUrl address) {
        std::unique_ptr<QNetworkReply> login(http.get(QNetworkRequest(address)));
        co_await qCoro(login.get()).waitForFinished();
        loginStatus = login->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

        // The sign-in address's query is carried over to the choose step, so the platform sees the
        // same port and challenge unless one is forged.
        QUrlQuery query(address);
        // The old challenge is removed before the new one is added, so only one challenge item is
        // sent.
        if (!forgedChallenge.isEmpty()) {
            query.removeAllQueryItems(u"challenge"_s);
            query.addQueryItem(u"challenge"_s, forgedChallenge);
        }
        query.addQueryItem(u"who"_s, who);
        QUrl choose = address;
        // Only the path and query change; the scheme, host and port stay those of the sign-in
        // address.
        choose.setPath(u"/auth/steam/choose"_s);
        choose.setQuery(query);
        std::unique_ptr<QNetworkReply> back(http.get(QNetworkRequest(choose)));
        co_await qCoro(back.get()).waitForFinished();
        landing = back->readAll();
        co_return true;
    }
};

// Declaration order matters: server precedes platform, which reads its baseUrl, and browser
// precedes screen, whose open callback calls browser.open.
struct Fixture {
    FakePlatformServer server;
    fake::Platform platform{server.baseUrl(), u"http://127.0.0.1:1"_s};
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    Browser browser;
    QList<TokenPair> stored;
    AuthScreenModel screen{api,
                           [this](TokenPair pair) -> QCoro::Task<> {
                               stored.append(pair);
                               co_return;
                           },
                           [this](QUrl url) { return browser.open(std::move(url)); },
                           AuthTiming{3s, {}, 0ms}};
    QSignalSpy signedIn{&screen, &AuthScreenModel::signedIn};

    // Installed once all members exist; from then on every request the server records is answered
    // by platform.handle.
    Fixture() {
        server.setHandler(
            [this](const RecordedRequest& request) { return platform.handle(request); });
    }

    // Returns once the screen has left the steam waiting view or a sign-in has been signalled.
    void steam() {
        screen.startSteam();
        // A sign-in leaves the waiting view to the stage machine.
        QTRY_VERIFY(screen.viewName() != u"steamWaiting"_s || signedIn.size() > 0);
    }
};

}  // namespace

class SignInStandinTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The demo account of the stand-in, by password and by the development one-time code.
    void demoAccountSignsIn() {
        Fixture f;
        auto* login = qobject_cast<LoginFormModel*>(f.screen.form());
        login->setEmail(u"demo@korvane.gg"_s);
        login->setPassword(u"korvane-demo"_s);
        test::waitFor(login->loginPasswordTask());
        QCOMPARE(f.signedIn.size(), 1);

        login->setTab(1);
        // A phone written in Persian digits is accepted here.
        login->setPhone(u"۰۹۱۲۰۰۰۰۰۰۰"_s);
        test::waitFor(login->sendOtpTask());
        QVERIFY(login->codeSent());
        login->setCode(u"12345"_s);
        test::waitFor(login->verifyOtpTask());
        QVERIFY2(login->error().isEmpty(), qPrintable(login->error()));
        // Both sign-ins raise signedIn and store a pair, giving two of each.
        QCOMPARE(f.signedIn.size(), 2);
        QCOMPARE(f.stored.size(), 2);
    }

    void knownSteamAccountSignsIn() {
        Fixture f;
        f.steam();
        // The sign-in address was accepted, and the choose step landed on the success page.
        QCOMPARE(f.browser.loginStatus, 200);
        QVERIFY(f.browser.landing.contains(u"ورود انجام شد"_s.toUtf8()));
        QCOMPARE(f.signedIn.size(), 1);
        QCOMPARE(f.stored.size(), 1);
        QVERIFY(!f.stored.first().accessToken.isEmpty());
    }

    void newSteamAccountGoesToCompletion() {
        Fixture f;
        f.browser.who = u"new"_s;
        f.steam();
        // An identity the platform does not know leaves the screen in steamPending, with the
        // persona name the platform supplied and no sign-in.
        QCOMPARE(f.screen.viewName(), u"steamPending"_s);
        QCOMPARE(f.screen.pending()->personaName.value_or(QString()), u"NewSteamPlayer"_s);
        QCOMPARE(f.signedIn.size(), 0);
    }

    // A code issued for another challenge is refused at the exchange.
    void codeOfAnotherChallengeIsRefused() {
        Fixture f;
        // A challenge made from a fresh verifier does not match the one the screen started with.
        f.browser.forgedChallenge = challengeFor(generateVerifier());
        f.steam();
        // The exchange is refused, so the screen returns to login with the invalid-Steam error and
        // stores nothing.
        QCOMPARE(f.screen.viewName(), u"login"_s);
        QCOMPARE(f.screen.error(), u"ورود استیم نامعتبر است"_s);
        QVERIFY(f.stored.isEmpty());
    }

    void deniedSignInShowsTheGenericMessage() {
        Fixture f;
        // A denied choice gives the generic Steam failure message.
        f.browser.who = u"deny"_s;
        f.steam();
        QCOMPARE(f.screen.error(), u"ورود با استیم کامل نشد؛ دوباره تلاش کن."_s);
    }

    void startAddressIsChecked_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        // Only a challenge as challengeFor produces it is valid; the rows change the port or the
        // challenge one at a time.
        const QString challenge = challengeFor(u"v"_s);
        QTest::newRow("valid") << u"desktopPort=5000&challenge="_s + challenge << 200;
        QTest::newRow("port out of range") << u"desktopPort=70000&challenge="_s + challenge << 400;
        // The port must be a plain number within the port range; 70000 and "80@evil" are both
        // refused.
        QTest::newRow("port not a number")
            << u"desktopPort=80@evil&challenge="_s + challenge << 400;
        // The challenge is compared case-sensitively, so the upper-cased form is refused.
        QTest::newRow("upper-case challenge")
            << u"desktopPort=5000&challenge="_s + challenge.toUpper() << 400;
        QTest::newRow("short challenge") << u"desktopPort=5000&challenge=abc"_s << 400;
    }

    void startAddressIsChecked() {
        QFETCH(QString, query);
        Fixture f;
        // The request goes straight to the platform, not through the Browser or the screen.
        std::unique_ptr<QNetworkReply> reply(f.http.get(
            QNetworkRequest(QUrl(f.server.baseUrl() + u"/auth/steam/login?"_s + query))));
        // QTRY waits on the event loop until the reply finishes.
        QTRY_VERIFY(reply->isFinished());
        QFETCH(int, status);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    }
};

QTEST_GUILESS_MAIN(SignInStandinTest)
#include "tst_sign_in_standin.moc"
