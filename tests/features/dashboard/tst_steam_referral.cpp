#include <QTest>
#include <QTimer>

#include "core/channels/website_links.h"
#include "dashboard_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class SteamReferralTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without a persona name the card shows a fixed fallback name and the word Steam for the
    // avatar. The library line reads public only when profilePublic is true, and an unlinked
    // account gets the same fallbacks.
    void steamViews_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("avatarName");
        QTest::addColumn<QString>("library");
        QTest::newRow("linked, public")
            << QByteArray(R"({"linked":true,"personaName":"Rostam","profilePublic":true})") << true
            << u"Rostam"_s << u"Rostam"_s << u"کتابخانه‌ی عمومی"_s;
        QTest::newRow("linked without a name")
            << QByteArray(R"({"linked":true})") << true << u"حساب استیم"_s << u"Steam"_s
            << u"کتابخانه‌ی خصوصی"_s;
        QTest::newRow("not linked") << QByteArray(R"({"linked":false})") << false << u"حساب استیم"_s
                                    << u"Steam"_s << u"کتابخانه‌ی خصوصی"_s;
    }

    void steamViews() {
        QFETCH(QByteArray, status);
        const QVariantMap view = steamView(SteamStatus::fromJson(nlohmann::json::parse(status)));
        QFETCH(bool, linked);
        QFETCH(QString, name);
        QFETCH(QString, avatarName);
        QFETCH(QString, library);
        QCOMPARE(view[u"linked"_s].toBool(), linked);
        QCOMPARE(view[u"name"_s].toString(), name);
        QCOMPARE(view[u"avatarName"_s].toString(), avatarName);
        QCOMPARE(view[u"libraryText"_s].toString(), library);
    }

    // A sync shows its count (0 too) and loads the status again; the refresh works meanwhile.
    void sync() {
        DashboardFixture f;
        f.server.route("GET", "/me/steam", FakeReply::json(200, R"({"linked":true})"));
        FakeReply synced = FakeReply::json(200, R"({"ownedGamesCount":0})");
        // The 100 ms delay keeps the sync pending while a second sync and a refresh are tried.
        synced.delay = 100ms;
        f.server.route("POST", "/me/steam/sync", synced);
        SteamCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        // Forwards each reloadKey change to the panel, so a key bump leads to a fresh GET of the
        // status.
        QObject::connect(&card, &SteamCardModel::reloadKeyChanged, panel.get(),
                         [&] { panel->setReloadKey(card.reloadKey()); });
        f.server.clearRequests();

        auto running = card.syncTask();
        QVERIFY(card.busy());
        test::waitFor(card.syncTask());  // no second sync while one runs
        card.refresh();
        test::waitFor(std::move(running));
        // Three requests in all: the sync's POST, the refresh's GET and the GET from the sync's
        // reload. The second sync sent nothing.
        QTRY_COMPARE(f.sent().size(), 3);

        // The refresh's reload and the sync's own, in either order.
        QList<QByteArray> sent = f.sent();
        // Sorting removes the dependence on which GET came first, and GET sorts before POST.
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent,
                 (QList<QByteArray>{"GET /me/steam", "GET /me/steam", "POST /me/steam/sync"}));
        QCOMPARE(
            f.shown(),
            (QList<ShownToast>{{u"کتابخانه‌ی استیم همگام شد: ۰ بازی"_s,
                                ToastKind::success, u"sync_rounded"_s}}));
        QVERIFY(!card.busy());
    }

    // A 502 shows the server's message as an error toast with no icon and leaves reloadKey at 0,
    // so no reload follows.
    void syncRefused() {
        DashboardFixture f;
        f.server.route("POST", "/me/steam/sync",
                       FakeReply::json(502, R"({"message":"استیم پاسخ نداد"})"));
        SteamCardModel card(f.page.get());
        test::waitFor(card.syncTask());
        QCOMPARE(f.shown(),
                 (QList<ShownToast>{{u"استیم پاسخ نداد"_s, ToastKind::error, QString()}}));
        QCOMPARE(card.reloadKey(), 0);
        QVERIFY(!card.busy());
    }

    // Only an absolute https address with a host reaches the system; any other address fails
    // with the generic error toast.
    void connect_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("toast");
        const QString back =
            u"بعد از تأیید در مرورگر، به همین‌جا برگرد و «تازه‌سازی» را بزن"_s;
        const QString failed = u"خطایی رخ داد؛ دوباره تلاش کن"_s;
        QTest::newRow("https") << 200 << u"https://steamcommunity.example/openid?x=1"_s << true
                               << back;
        QTest::newRow("a file") << 200 << u"file:///C:/x.exe"_s << false << failed;
        QTest::newRow("a system action") << 200 << u"calc:"_s << false << failed;
        QTest::newRow("relative") << 200 << u"/x"_s << false << failed;
        QTest::newRow("plain http") << 200 << u"http://steam.example/"_s << false << failed;
        QTest::newRow("refused") << 401 << QString() << false << u"دوباره وارد شو"_s;
    }

    // Only an address that passes the check is opened, and that case gets an info toast with the
    // open-in-browser icon. A rejected address gets the generic error, and a 401 shows the
    // server's own message.
    void connect() {
        QFETCH(int, status);
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QFETCH(QString, toast);
        DashboardFixture f;
        const QByteArray answer = status == 200
                                      ? QByteArray(R"({"url":")") + address.toUtf8() + "\"}"
                                      : QByteArray(R"({"message":"دوباره وارد شو"})");
        f.server.route("POST", "/me/steam/link-url", FakeReply::json(status, answer));
        SteamCardModel card(f.page.get());
        test::waitFor(card.connectTask());
        // The host records every URL it was asked to open, so an empty list means the address
        // never reached it.
        QCOMPARE(f.host.urls->opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
        const ToastKind kind = opened ? ToastKind::info : ToastKind::error;
        const QString icon = opened ? u"open_in_browser_rounded"_s : QString();
        QCOMPARE(f.shown(), (QList<ShownToast>{{toast, kind, icon}}));
        QVERIFY(!card.busy());
    }

    // With no code the shown text is an em dash. The copy value prefers the link, falls back to
    // the code, and is empty when both are missing.
    void referralView_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");
        QTest::newRow("code and link") << u"DEMO42"_s << u"https://k.gg/r/DEMO42"_s << u"DEMO42"_s
                                       << u"https://k.gg/r/DEMO42"_s;
        QTest::newRow("link only") << QString() << u"L"_s << u"\u2014"_s << u"L"_s;
        QTest::newRow("code only") << u"C"_s << QString() << u"C"_s << u"C"_s;
        QTest::newRow("neither") << QString() << QString() << u"\u2014"_s << QString();
    }

    void referralView() {
        QFETCH(QString, code);
        QFETCH(QString, link);
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        const QVariantMap view = korvane::referralView(
            {.referralCode = code, .referralLink = link, .referredCount = 3, .tokensEarned = 0});
        QCOMPARE(view[u"codeText"_s].toString(), shown);
        QCOMPARE(view[u"copyValue"_s].toString(), copied);
    }

    // Each copy ends the copied look after its own while: a later copy does not extend it.
    void copyResets() {
        DashboardFixture f;
        // The copied window is 1900 ms. The first copy at 0 would end at 1900 and the second at
        // 600 ends at 2500, so the check at 600 + 1600 = 2200 must read false; a window extended
        // by the second copy would still read true.
        ReferralCardModel card(f.page.get(), 1900ms);
        card.copy(u"https://k.gg/r/A"_s);
        // The second copy and the check come from timers of their own: timers fire in the
        // order they fall due, however loaded the machine. The check falls due after the first
        // copy's end and before the second's.
        bool copiedBeforeSecond = false;
        bool copiedAfterSecond = false;
        std::optional<bool> copiedBetween;
        QTimer::singleShot(600ms, &card, [&] {
            copiedBeforeSecond = card.copied();
            card.copy(u"https://k.gg/r/A"_s);
            copiedAfterSecond = card.copied();
            QTimer::singleShot(1600ms, &card, [&] { copiedBetween = card.copied(); });
        });
        // copiedBetween is set last, inside the nested timer, so waiting on it means both timers
        // have fired.
        QTRY_VERIFY_WITH_TIMEOUT(copiedBetween.has_value(), 30000);
        QVERIFY(copiedBeforeSecond);
        QVERIFY(copiedAfterSecond);
        QVERIFY(!*copiedBetween);
        // Both copies reach the clipboard, including the one made while the card still read
        // copied.
        QCOMPARE(f.host.clipboard->texts,
                 (QStringList{u"https://k.gg/r/A"_s, u"https://k.gg/r/A"_s}));
    }

    // The links open in index order, and each URL is the website root followed by a path; mid
    // strips the root so only the paths are compared.
    void quickLinks() {
        DashboardFixture f;
        QuickLinksModel links(f.page.get());
        QCOMPARE(links.links().size(), 4);
        for (int i = 0; i < 4; ++i) {
            links.open(i);
        }
        QTRY_COMPARE(f.host.urls->opened.size(), 4);
        const QString site = websiteUrl().toString();
        QStringList opened;
        for (const QUrl& url : f.host.urls->opened) {
            opened.append(url.toString().mid(site.size()));
        }
        QCOMPARE(opened, (QStringList{u"/merge-quest"_s, u"/store"_s, u"/steam-market"_s,
                                      u"/persian-patches"_s}));
        // links() is called on the class, so it needs no instance; the fourth label is checked as
        // a sample.
        QCOMPARE(QuickLinksModel::links().at(3).toMap()[u"label"_s].toString(),
                 u"فارسی‌ساز"_s);
    }
};

QTEST_GUILESS_MAIN(SteamReferralTest)
#include "tst_steam_referral.moc"
