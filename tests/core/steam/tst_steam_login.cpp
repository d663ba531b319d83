/*
 * Tests the desktop Steam login. SteamLogin::start() listens on a local port, hands an address
 * carrying that port and a challenge to an opener, and resolves from the first accepted browser
 * callback, a timeout, a failed opening or cancel(). SteamBrowser plays the browser: it keeps the
 * addresses it was given and a BrowserVisit for each request it sent to the port. The tests check
 * both the SteamResult and what the listener answered, and several then confirm that the port
 * refuses connections, which shows the listener is closed.
 */
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <steam_browser.h>
#include <wait_for.h>

#include "core/steam/steam_login.h"
#include "core/steam/steam_verifier.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kBase = u"https://api.example.ir/v1"_s;
// Headings the served page must contain as UTF-8 bytes: the success one whenever the callback's
// status is ok or pending, and the failure one otherwise.
const QByteArray kSuccessHeading = u"ورود انجام شد"_s.toUtf8();
const QByteArray kFailureHeading = u"ورود کامل نشد"_s.toUtf8();

// The connection fails within one second only once nothing listens on the port, which is how the
// tests see that the login closed its listener.
bool refusesConnections(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return !socket.waitForConnected(1000);
}

// The unreachable co_return makes this a coroutine, so the std::runtime_error thrown in its body
// is carried by the returned task.
QCoro::Task<bool> openerThatThrows(QUrl) {
    throw std::runtime_error("no launcher");
    co_return true;
}

}  // namespace

// Needed so SteamOutcome can be a QTest data column.
Q_DECLARE_METATYPE(SteamOutcome)

class SteamLoginTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fifty draws must each be 64 characters of letters, digits and "._~-", and all fifty must
    // differ. challengeFor("abc") must give the SHA-256 digest of "abc" in lowercase hex.
    void verifierIsDrawnFromTheAlphabet() {
        const QRegularExpression shape(u"^[A-Za-z0-9._~-]{64}$"_s);
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString verifier = generateVerifier();
            QVERIFY2(shape.match(verifier).hasMatch(), qPrintable(verifier));
            seen.insert(verifier);
        }
        QCOMPARE(seen.size(), 50);
        QCOMPARE(challengeFor(u"abc"_s),
                 u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
    }

    // The challenge in the address must be what challengeFor gives for the verifier in the result,
    // which ties the result to the URL the browser saw. desktopPort must come first and be
    // non-zero.
    void browserAddressCarriesPortAndChallenge() {
        SteamBrowser browser;
        browser.callbackQuery = u"status=ok&code=C1"_s;
        SteamLogin steam(kBase, browser.opener());
        const SteamResult result = test::waitFor(steam.start());

        QCOMPARE(browser.opened.size(), 1);
        const QUrl address = browser.opened.first();
        QCOMPARE(address.toString(QUrl::RemoveQuery), kBase + u"/auth/steam/login"_s);
        const auto items = QUrlQuery(address).queryItems();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].first, u"desktopPort"_s);
        QCOMPARE(items[1].first, u"challenge"_s);
        QVERIFY(items[0].second.toUInt() > 0);
        QVERIFY(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(items[1].second).hasMatch());

        QCOMPARE(result.outcome, SteamOutcome::ok);
        QVERIFY(result.verifier);
        QCOMPARE(challengeFor(*result.verifier), items[1].second);
        QVERIFY(refusesConnections(browser.port()));
    }

    // The page follows the status alone. "ok without code" is an error yet shows the success
    // heading, and "error" shows the failure heading and drops the code it was sent.
    void callbackDecidesTheResult_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<SteamOutcome>("outcome");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("hasVerifier");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("successPage");

        QTest::newRow("ok") << u"status=ok&code=C1"_s << SteamOutcome::ok << u"C1"_s << true
                            << QString() << true;
        QTest::newRow("pending") << u"status=pending&code=a%20b"_s << SteamOutcome::pending
                                 << u"a b"_s << false << QString() << true;
        // Form decoding turns "+" into a space, %2F into "/", %2B into "+" and %C3%A9 into "é".
        QTest::newRow("pending, form-encoded")
            << u"status=pending&code=k+8747c3%2F%2B%C3%A9"_s << SteamOutcome::pending
            << u"k 8747c3/+é"_s << false << QString() << true;
        QTest::newRow("ok without code") << u"status=ok&reason=x"_s << SteamOutcome::error
                                         << QString() << false << u"x"_s << true;
        QTest::newRow("error") << u"status=error&reason=conflict&code=C"_s << SteamOutcome::error
                               << QString() << false << u"conflict"_s << false;
        QTest::newRow("nothing") << QString() << SteamOutcome::error << QString() << false
                                 << QString() << false;
    }

    void callbackDecidesTheResult() {
        QFETCH(QString, query);
        SteamBrowser browser;
        browser.callbackQuery = query;
        SteamLogin steam(kBase, browser.opener());
        const SteamResult result = test::waitFor(steam.start());

        QFETCH(SteamOutcome, outcome);
        QFETCH(QString, code);
        QFETCH(bool, hasVerifier);
        QFETCH(QString, reason);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.code.value_or(QString()), code);
        QCOMPARE(result.verifier.has_value(), hasVerifier);
        // A null reason column means no reason at all, so an empty but present reason would fail
        // here.
        QCOMPARE(result.reason.has_value(), !reason.isNull());
        QCOMPARE(result.reason.value_or(QString()), reason);

        QFETCH(bool, successPage);
        // Whatever the outcome, the callback gets a 200 UTF-8 HTML page laid out right to left.
        const BrowserVisit& page = browser.visits.first();
        QCOMPARE(page.status, 200);
        QCOMPARE(page.contentType, "text/html; charset=utf-8");
        QVERIFY(page.body.contains(successPage ? kSuccessHeading : kFailureHeading));
        QVERIFY(page.body.contains("dir=\"rtl\""));
    }

    // A page-icon request gets 404 and the wait goes on; a second callback still gets the page
    // and changes nothing.
    void onlyTheFirstCallbackCounts() {
        SteamBrowser browser;
        browser.laterRequests = {{u"/favicon.ico"_s},
                                 {u"/steam?status=pending&code=P1"_s},
                                 {u"/steam?status=ok&code=C2"_s}};
        SteamLogin twice(kBase, browser.opener(), 5s);
        const SteamResult result = test::waitFor(twice.start());

        const QList<BrowserVisit>& visits = browser.visits;
        QCOMPARE(visits.size(), 3);
        QCOMPARE(visits[0].status, 404);
        QVERIFY(visits[0].body.isEmpty());
        QCOMPARE(visits[1].status, 200);
        QCOMPARE(visits[2].status, 200);
        QVERIFY(visits[2].body.contains(kSuccessHeading));
        // The pending callback came first, so its code P1 stands, although the later ok callback
        // was also served the success page.
        QCOMPARE(result.outcome, SteamOutcome::pending);
        QCOMPARE(*result.code, u"P1"_s);
    }

    // A page that found the port may fire requests at it; only the browser's own navigation
    // (or a request of an older browser, which marks none) ends the wait.
    void onlyABrowserNavigationCounts() {
        SteamBrowser browser;
        const QString forged = u"/steam?status=pending&code=EVIL"_s;
        // Each forged request is refused for its method (POST, PUT, HEAD) or for its mode mark
        // (cors, no-cors, same-origin), and gets an empty 404. Only the GET marked navigate ends
        // the wait.
        browser.laterRequests = {{forged, "POST"},
                                 {forged, "PUT"},
                                 {forged, "GET", "cors"},
                                 {forged, "GET", "no-cors"},
                                 {forged, "GET", "same-origin"},
                                 {forged, "HEAD", "navigate"},
                                 {u"/steam?status=ok&code=C1"_s, "GET", "navigate"}};
        SteamLogin steam(kBase, browser.opener(), 5s);
        const SteamResult result = test::waitFor(steam.start());

        const QList<BrowserVisit>& visits = browser.visits;
        QCOMPARE(visits.size(), 7);
        for (qsizetype i = 0; i < 6; ++i) {
            QCOMPARE(visits[i].status, 404);
            QVERIFY(visits[i].body.isEmpty());
        }
        QCOMPARE(visits[6].status, 200);
        QCOMPARE(result.outcome, SteamOutcome::ok);
        QCOMPARE(*result.code, u"C1"_s);
    }

    void cancelEndsTheWaitAndClosesOpenConnections() {
        SteamBrowser browser;
        SteamLogin steam(kBase, browser.opener());
        std::optional<SteamResult> result;
        // start() is awaited inside a coroutine so the test can connect and cancel while it waits.
        auto wait = [&]() -> QCoro::Task<> {
            QCoro::Task<SteamResult> starting = steam.start();
            const SteamResult done = co_await std::move(starting);
            result = done;
        };
        auto waiting = wait();
        QTRY_COMPARE(browser.opened.size(), 1);

        // An idle connection that sends nothing. cancel() must close it from the server side as
        // well as stop listening.
        QTcpSocket idle;
        idle.connectToHost(QHostAddress::LocalHost, browser.port());
        QVERIFY(idle.waitForConnected(1000));
        QTest::qWait(20);

        steam.cancel();
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->outcome, SteamOutcome::cancelled);
        QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(refusesConnections(browser.port()));

        steam.cancel();  // nothing pending: only closes
        QCOMPARE(result->outcome, SteamOutcome::cancelled);
    }

    // No opening gives the reason "browser"; an opening with no callback within the 50 ms limit
    // gives "timeout".
    void endsWithoutCallback_data() {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing opened") << false << u"browser"_s;
        QTest::newRow("no callback in time") << true << u"timeout"_s;
    }

    void endsWithoutCallback() {
        QFETCH(bool, opens);
        SteamBrowser browser;
        browser.opens = opens;
        SteamLogin steam(kBase, browser.opener(), 50ms);
        const SteamResult result = test::waitFor(steam.start());
        QFETCH(QString, reason);
        QCOMPARE(result.outcome, SteamOutcome::error);
        QCOMPARE(result.reason.value_or(QString()), reason);
        QVERIFY(refusesConnections(browser.port()));
    }

    void openerFailurePropagatesAndCloses() {
        quint16 port = 0;
        // Keeps the port from the address before failing, so the test can check that the listener
        // closed after the exception came out of start().
        auto opener = [&port](QUrl url) {
            port = quint16(QUrlQuery(url).queryItemValue(u"desktopPort"_s).toUInt());
            return openerThatThrows(url);
        };
        SteamLogin steam(kBase, opener);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::waitFor(steam.start()));
        QVERIFY(port > 0);
        QVERIFY(refusesConnections(port));
    }
};

QTEST_GUILESS_MAIN(SteamLoginTest)
#include "tst_steam_login.moc"
