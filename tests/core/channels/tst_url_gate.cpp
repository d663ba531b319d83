/*
 * Checks the URL gate. mayOpenUrl decides, against an API origin, whether a URL may leave the
 * launcher. FakeUrlOpener applies that gate before recording a URL and returning the host's
 * answer. websiteUrl builds addresses under build::kWebsiteUrl from a prefix and a platform-given
 * segment. The table rows pin which schemes and exact launch shapes pass, and the link rows show
 * how a segment is encoded or refused.
 */
#include <QTest>

#include <fake_host_services.h>
#include <wait_for.h>

#include <korvane/build_settings.h>

#include "core/channels/url_gate.h"
#include "core/channels/website_links.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

class TstUrlGate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gate_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << u"https://korvane.gg/store"_s << true;
        QTest::newRow("https with query") << u"https://x.y/a?b=c#d"_s << true;
        // Steam passes only as rungameid followed by digits and nothing else; the rows at 250–252
        // show an uninstall, a trailing "//+x" and a missing id all being refused.
        QTest::newRow("steam launch") << u"steam://rungameid/1245620"_s << true;
        // Epic passes only as apps/<name>?action=launch&silent=true. The name may hold encoded or
        // unencoded marks, but another action or any extra query parameter is refused (253, 255).
        QTest::newRow("epic launch")
            << u"com.epicgames.launcher://apps/Fortnite%3A4fe75bbc5a674f4f9b356b5c90567da5%3AFortnite?action=launch&silent=true"_s
            << true;
        QTest::newRow("epic launch, unencoded marks")
            << u"com.epicgames.launcher://apps/Sugar(1)!?action=launch&silent=true"_s << true;
        QTest::newRow("http") << u"http://korvane.gg/"_s << false;
        // Even https needs a host and must carry no user part.
        QTest::newRow("https without host") << u"https:///etc/passwd"_s << false;
        QTest::newRow("https with user") << u"https://me@korvane.gg/"_s << false;
        QTest::newRow("file") << u"file:///C:/Windows/System32/calc.exe"_s << false;
        QTest::newRow("steam uninstall") << u"steam://uninstall/1"_s << false;
        QTest::newRow("steam run with extra") << u"steam://rungameid/1//+x"_s << false;
        QTest::newRow("steam run no digits") << u"steam://rungameid/"_s << false;
        QTest::newRow("epic other action")
            << u"com.epicgames.launcher://apps/Game?action=uninstall&silent=true"_s << false;
        QTest::newRow("epic extra query")
            << u"com.epicgames.launcher://apps/Game?action=launch&silent=true&x=1"_s << false;
        QTest::newRow("settings") << u"ms-settings:"_s << false;
        // A backslash share path and a file URL with a host are both refused, like every file URL.
        QTest::newRow("unc path") << u"\\\\server\\share\\run.exe"_s << false;
        QTest::newRow("unc as file url") << u"file://server/share/run.exe"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    // Only https and the two exact launch shapes leave the launcher.
    void gate() {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // The https API origin here grants nothing beyond the general rules, so the http row stays
        // refused.
        QCOMPARE(mayOpenUrl(QUrl(url), u"https://api.korvane.gg"_s), opens);
    }

    // A development build's API is plain http on the loopback address: its own addresses
    // (the Steam sign-in start) open, no other port or host does.
    void apiOriginOpens() {
        // The API origin opens only on an exact match of scheme, host and port. Port 8788 fails,
        // and localhost does not count as 127.0.0.1.
        const QString api = u"http://127.0.0.1:8787"_s;
        QVERIFY(mayOpenUrl(QUrl(u"http://127.0.0.1:8787/auth/steam/login?desktopPort=1"_s), api));
        QVERIFY(!mayOpenUrl(QUrl(u"http://127.0.0.1:8788/"_s), api));
        QVERIFY(!mayOpenUrl(QUrl(u"http://localhost:8787/"_s), api));
    }

    // The opener hands nothing refused to the host, and answers "nothing opened".
    void openerAppliesTheGate() {
        FakeUrlOpener opener;
        // A refused URL yields false and is never recorded, as 285 confirms.
        QVERIFY(!korvane::test::waitFor(opener.open(QUrl(u"file:///etc/passwd"_s))));
        QVERIFY(!korvane::test::waitFor(opener.open(QUrl(u"steam://uninstall/1"_s))));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(korvane::test::waitFor(opener.open(QUrl(u"steam://rungameid/70"_s))));
        // answer is what the fake host returns. An allowed URL is still recorded when the host
        // answers false, so opened lists both allowed URLs.
        opener.answer = false;
        QVERIFY(!korvane::test::waitFor(opener.open(QUrl(u"https://korvane.gg/"_s))));
        QCOMPARE(opener.opened,
                 (QList<QUrl>{QUrl(u"steam://rungameid/70"_s), QUrl(u"https://korvane.gg/"_s)}));
    }

    // A platform-given part stays one path segment of the website's address; a part that
    // cannot gives no address, and nothing is opened.
    void websiteLinks_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("path");
        QTest::newRow("slug") << u"/games/"_s << u"half-life"_s << u"/games/half-life"_s;
        // The slash is encoded as %2F, so "../admin" stays inside one segment and cannot climb out
        // of /games/.
        QTest::newRow("traversal") << u"/games/"_s << u"../admin"_s << u"/games/..%2Fadmin"_s;
        QTest::newRow("query and fragment") << u"/@"_s << u"a?b#c"_s << u"/@a%3Fb%23c"_s;
        // Non-ASCII text appears as percent-encoded UTF-8 in the fully encoded form.
        QTest::newRow("persian") << u"/@"_s << u"سارا"_s << u"/@%D8%B3%D8%A7%D8%B1%D8%A7"_s;
        // ".", ".." and an empty segment give no address, so open returns false and records
        // nothing.
        QTest::newRow("dot") << u"/games/"_s << u"."_s << QString();
        QTest::newRow("dot dot") << u"/games/"_s << u".."_s << QString();
        QTest::newRow("empty") << u"/@"_s << QString() << QString();
    }

    void websiteLinks() {
        QFETCH(QString, prefix);
        QFETCH(QString, segment);
        QFETCH(QString, path);
        const QString base = QString::fromLatin1(build::kWebsiteUrl);
        const QUrl url = websiteUrl(prefix, segment);
        FakeUrlOpener opener;
        // Whether anything opens and is recorded follows only from whether a path is expected.
        QCOMPARE(korvane::test::waitFor(opener.open(url)), !path.isEmpty());
        QCOMPARE(opener.opened.size(), path.isEmpty() ? 0 : 1);
        if (path.isEmpty()) {
            return;
        }
        QCOMPARE(url.toString(QUrl::FullyEncoded), base + path);
        // Whatever the segment holds, the host stays the website's.
        QCOMPARE(url.host(), QUrl(base).host());
        // With only a prefix, websiteUrl appends it to the base; with no argument it gives the
        // base itself.
        QCOMPARE(websiteUrl(u"/store"_s).toString(), base + u"/store"_s);
        QCOMPARE(websiteUrl().toString(), base);
    }
};

QTEST_GUILESS_MAIN(TstUrlGate)
#include "tst_url_gate.moc"
