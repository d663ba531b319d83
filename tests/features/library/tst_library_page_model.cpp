/*
 * Tests the library page model by wiring a LibraryController to a fake machine and a fake platform
 * server inside PageFixture, running scans, and then checking the page's cards, tab labels, texts,
 * toasts and opened URLs. The free helpers coverUrl, formatSize, fallbackLetter and
 * LibraryPageModel::gridColumns are checked directly against data rows. Each test builds a
 * fixture, sets machine->games (plus any holds or failure flags) before scanning, and only then
 * drives the page. Async results such as launches and stops are awaited with QTRY macros, because
 * they finish on the event loop.
 */
#include <QSignalSpy>
#include <QTest>

#include <fake_host_services.h>
#include <platform_session.h>

#include "fake_machine.h"
#include "features/library/game_card_values.h"
#include "features/library/library_page_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using Content = LibraryPageModel::Content;

namespace {

// Base passed to the page and to coverUrl; relative cover paths are prefixed with it, as
// cardValues and coverUrls expect.
const QString kApi = u"https://api.example"_s;

LocalGame game(const QString& source, const QString& id, const QString& name,
               std::optional<qint64> size = {}) {
    const QString uri = source == u"steam"_s ? u"steam://rungameid/"_s + id
                                             : u"com.epicgames.launcher://apps/"_s + id +
                                                   u"?action=launch&silent=true"_s;
    // The fifth field is always left empty here; size stays unset unless a test passes bytes, as
    // cardValues does.
    return {source, id, name, uri, std::nullopt, size};
}

// The library page over a controller on a fake machine and the fake platform, whose records
// of the user's games are `records`.
struct PageFixture : PlatformSession {
    // Shared so collaboratorsOf can hand it to the controller while tests still change games,
    // opens, scanHold and openHold afterwards.
    std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();
    FakeHost host;
    RecordingToasts toasts;
    // Declared before page so it is destroyed after it; the page is built over *controller and
    // must not outlive it.
    std::unique_ptr<LibraryController> controller;
    std::unique_ptr<LibraryPageModel> page;

    // Consent defaults to true, and records is the JSON body returned for my-games.
    explicit PageFixture(bool consent = true, const QByteArray& records = "[]") {
        if (consent) {
            // Without this preference the page shows the consent view, as the "no consent" row
            // checks.
            prefs->setBoolean(u"library.consent"_s, true);
        }
        signIn();
        // Tests may replace this route later with a 500 reply so that the next scan fails.
        server.route("POST", "/user-devices/sync", FakeReply::json(200, "{}"));
        server.route("GET", "/user-devices/my-games", FakeReply::json(200, records));
        server.route("PATCH", "/user-devices/playing", FakeReply::json(200, "{}"));
        controller = std::make_unique<LibraryController>(session, collaboratorsOf(machine));
        page = std::make_unique<LibraryPageModel>(*controller, *host.services, toasts, kApi);
    }

    // Blocks until the controller's scan finishes, so checks made afterwards see the settled
    // status and entries.
    void scan() { test::waitFor(controller->scan()); }

    // Reads TitleRole row by row, so the list reflects both the page's filtering and its card
    // order.
    QStringList titles() const {
        QStringList shown;
        for (int row = 0; row < page->cards()->rowCount(); ++row) {
            shown.append(page->cards()
                             ->data(page->cards()->index(row), GameCardModel::TitleRole)
                             .toString());
        }
        return shown;
    }
};

// Portal 2 is known to the platform by another title.
const QByteArray kRecords =
    R"([{"id":"g1","title":"Portal Two","slug":"portal/2 ?#","externalSource":"steam",)"
    R"("externalId":"620","coverImageUrl":"/uploads/covers/p2.png","hasPersianPatch":true}])";

}  // namespace

// Each private slot is a test; a slot named X_data adds the rows that QTest runs X once for,
// fetched there with QFETCH.
class LibraryPageModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tab 0 shows all entries, 1 the steam source and 2 the epic source. The search is trimmed,
    // ignores case and matches either the platform title or the local name. Expected lists are in
    // alphabetical order of the shown title, not in the order of machine->games.
    void filter_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("titles");
        const QStringList all{u"Fortnite"_s, u"Portal Two"_s, u"Team Fortress 2"_s};
        QTest::newRow("all") << 0 << QString() << all;
        QTest::newRow("spaces only") << 0 << u"   "_s << all;
        QTest::newRow("Steam") << 1 << QString()
                               << QStringList{u"Portal Two"_s, u"Team Fortress 2"_s};
        QTest::newRow("Epic") << 2 << QString() << QStringList{u"Fortnite"_s};
        QTest::newRow("any case, trimmed")
            << 0 << u" FORT "_s << QStringList{u"Fortnite"_s, u"Team Fortress 2"_s};
        // "two" matches only the record title of id 620, because its local name has no such word;
        // "portal 2" matches only that local name.
        QTest::newRow("the platform title") << 0 << u"two"_s << QStringList{u"Portal Two"_s};
        QTest::newRow("the local name") << 0 << u"portal 2"_s << QStringList{u"Portal Two"_s};
        // The epic tab holds only the epic entry, whose title lacks "team", so nothing is shown.
        QTest::newRow("tab and search") << 2 << u"team"_s << QStringList();
    }

    void filter() {
        QFETCH(int, tab);
        QFETCH(QString, search);
        QFETCH(QStringList, titles);
        // kRecords matches steam id 620, so that card shows the record's title instead of the
        // local name.
        PageFixture f(true, kRecords);
        f.machine->games = {game(u"epic"_s, u"Fn"_s, u"Fortnite"_s),
                            game(u"steam"_s, u"620"_s, u"Portal 2"_s),
                            game(u"steam"_s, u"440"_s, u"Team Fortress 2"_s)};
        f.scan();

        // The tab and the search both apply together, narrowing the same card list.
        f.page->setTab(tab);
        f.page->setSearch(search);

        QCOMPARE(f.titles(), titles);
        // The counts are over every entry, whatever is shown.
        QCOMPARE(f.page->tabLabels(), (QStringList{u"همه (۳)"_s, u"استیم (۲)"_s, u"اپیک (۱)"_s}));
        QCOMPARE(f.page->headerText(), u"۳ بازی روی این کامپیوتر پیدا شد"_s);
        // An empty result gives NoMatch rather than NoGames, because entries exist but are
        // filtered out.
        QCOMPARE(f.page->content(), titles.isEmpty() ? Content::NoMatch : Content::Grid);
    }

    // A row sets consent, the number of scans finished earlier, whether one more scan is held
    // mid-run, whether a scan fails, and whether the machine has a game; the other columns are the
    // expected page state.
    void viewsByStatus_data() {
        QTest::addColumn<bool>("consent");
        QTest::addColumn<int>("scans");      // finished before
        QTest::addColumn<bool>("scanning");  // one more held
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("games");
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("showsTabs");
        QTest::addColumn<bool>("showsError");
        QTest::addColumn<QString>("rescanLabel");
        QTest::addColumn<QString>("header");

        const QString rescan = u"اسکن دوباره"_s;
        const QString busy = u"در حال اسکن…"_s;
        const QString intro =
            u"بازی‌های نصب‌شده‌ی استیم و اپیک روی همین کامپیوتر"_s;
        QTest::newRow("no consent") << false << 0 << false << false << true << int(Content::Grid)
                                    << false << false << rescan << intro;
        QTest::newRow("idle") << true << 0 << false << false << true << int(Content::Grid) << false
                              << false << rescan << intro;
        // With no finished scan and one held, the page shows Skeletons and the busy label; with
        // one finished scan the held rescan keeps Grid, as in the next row.
        QTest::newRow("first scan") << true << 0 << true << false << true << int(Content::Skeletons)
                                    << true << false << busy << intro;
        QTest::newRow("rescan keeps the cards")
            << true << 1 << true << false << true << int(Content::Grid) << true << false << busy
            << intro;
        // Only a finished scan that found nothing switches the header to the count, here zero in
        // Persian digits; the other rows keep the intro text.
        QTest::newRow("no games") << true << 1 << false << false << false << int(Content::NoGames)
                                  << false << false << rescan
                                  << u"۰ بازی روی این کامپیوتر پیدا شد"_s;
        QTest::newRow("failed, cards kept")
            << true << 1 << false << true << true << int(Content::Grid) << true << true << rescan
            << intro;
        // When the only scan failed, the error shows but the tabs stay hidden.
        QTest::newRow("failed first scan")
            << true << 0 << false << true << true << int(Content::Grid) << false << true << rescan
            << intro;
    }

    void viewsByStatus() {
        QFETCH(bool, consent);
        QFETCH(int, scans);
        QFETCH(bool, scanning);
        QFETCH(bool, fails);
        QFETCH(bool, games);
        QFETCH(int, content);
        QFETCH(bool, showsTabs);
        QFETCH(bool, showsError);
        QFETCH(QString, rescanLabel);
        QFETCH(QString, header);
        PageFixture f(consent);
        if (games) {
            f.machine->games = {game(u"steam"_s, u"570"_s, u"Dota 2"_s)};
        }
        for (int i = 0; i < scans; ++i) {
            f.scan();
        }
        // Rerouting sync to 500 makes only the next scan fail; results from earlier scans are
        // kept.
        if (fails) {
            f.server.route("POST", "/user-devices/sync", FakeReply::json(500, "{}"));
            f.scan();
        }
        // Declared outside the branch so it lives through the checks below; the machine's scan
        // waits on it until it is released.
        Hold hold;
        if (scanning) {
            f.machine->scanHold = &hold;
            // Goes through the page rather than f.scan(), so the test is not blocked by the held
            // scan.
            f.page->rescan();
        }

        QCOMPARE(int(f.page->content()), content);
        QCOMPARE(f.page->showsConsent(), !consent);
        QCOMPARE(f.page->showsTabs(), showsTabs);
        QCOMPARE(f.page->showsError(), showsError);
        QCOMPARE(f.page->rescanLabel(), rescanLabel);
        QCOMPARE(f.page->headerText(), header);
        // The held scan goes on once the event loop runs; it must end before the fixture goes.
        hold.release();
        QTRY_VERIFY(f.controller->status() != LibraryStatus::scanning);
    }

    void anErrorWithoutMessageSaysSomethingWentWrong() {
        PageFixture f;
        // An error body whose message is empty must still produce non-empty error text.
        f.server.route("POST", "/user-devices/sync", FakeReply::json(500, R"({"message":""})"));
        f.scan();
        QVERIFY(f.page->showsError());
        QVERIFY(!f.page->errorText().isEmpty());
    }

    void theFirstShowingScansOnce() {
        PageFixture f;
        // Starting the page triggers the first scan; a second page over the same controller
        // calling start must not scan again, so machine->scans stays at 1.
        f.page->start();
        QTRY_COMPARE(f.controller->status(), LibraryStatus::ready);
        LibraryPageModel again(*f.controller, *f.host.services, f.toasts, kApi);
        again.start();
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.machine->scans, 1);
    }

    // Each row names the source, whether the machine reports the open as done, and the expected
    // toast text, kind and icon; a refused launch names the store of the game's source.
    void launchToasts_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::newRow("started") << u"steam"_s << true << u"در حال اجرای «Portal Two»…"_s
                                 << int(ToastKind::success) << u"play_arrow_rounded"_s;
        QTest::newRow("Steam refused")
            << u"steam"_s << false << u"اجرای بازی ممکن نشد؛ مطمئن شو استیم نصب است"_s
            << int(ToastKind::error) << u"error_outline_rounded"_s;
        QTest::newRow("Epic refused")
            << u"epic"_s << false << u"اجرای بازی ممکن نشد؛ مطمئن شو اپیک نصب است"_s
            << int(ToastKind::error) << u"error_outline_rounded"_s;
    }

    void launchToasts() {
        QFETCH(QString, source);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, icon);
        PageFixture f(true, kRecords);
        // The epic id "Portal" matches no record, while steam id 620 matches kRecords, so the
        // success toast shows the record title.
        f.machine->games = {source == u"steam"_s ? game(source, u"620"_s, u"Portal 2"_s)
                                                 : game(source, u"Portal"_s, u"Portal 2"_s)};
        f.machine->opens = opens;
        f.scan();

        f.page->launch(0);

        // Launches answer asynchronously, so the toast is awaited rather than checked at once.
        QTRY_COMPARE(f.toasts.shown.size(), 1);
        QCOMPARE(f.toasts.shown[0].message, message);
        QCOMPARE(int(f.toasts.shown[0].kind), kind);
        QCOMPARE(f.toasts.shown[0].icon, icon);
    }

    // The page is disposed while the open is held; the controller still records the game as
    // playing once it answers, but the gone page must add no toast.
    void aLaunchAnsweredAfterThePageWentShowsNoToast() {
        PageFixture f;
        f.machine->games = {game(u"steam"_s, u"570"_s, u"Dota 2"_s)};
        f.scan();
        Hold hold;
        f.machine->openHold = &hold;
        f.page->launch(0);
        f.page->dispose();
        hold.release();
        QTRY_VERIFY(f.controller->playing());
        QVERIFY(f.toasts.shown.isEmpty());
    }

    void thePlayingCardAndStop() {
        PageFixture f(true, kRecords);
        f.machine->games = {game(u"steam"_s, u"620"_s, u"Portal 2"_s),
                            game(u"steam"_s, u"440"_s, u"TF2"_s)};
        f.scan();
        GameCardModel& cards = *f.page->cards();
        auto playing = [&](int row) {
            return cards.data(cards.index(row), GameCardModel::PlayingRole).toBool();
        };
        // Counts model resets; the rescan below must update the cards in place, so the count stays
        // zero.
        QSignalSpy reset(&cards, &GameCardModel::modelReset);

        f.page->launch(0);
        QTRY_VERIFY(f.page->showsPlaying());
        QCOMPARE(f.page->playingText(), u"در حال بازی: Portal Two"_s);
        QVERIFY(playing(0));
        QVERIFY(!playing(1));
        QCOMPARE(cards.data(cards.index(0), GameCardModel::RunLabelRole).toString(),
                 u"در حال اجرا"_s);
        // A rescan rebuilds the entries; the card stays the one being played.
        f.scan();
        QVERIFY(playing(0));
        QCOMPARE(reset.count(), 0);
        // Its run button starts the game again.
        f.page->launch(0);
        // machine->opened records each open, so two entries show that the run button relaunched
        // the game while it was already playing.
        QTRY_COMPARE(f.machine->opened.size(), 2);

        // Stopping clears the playing state, and the run label goes back to the idle text.
        f.page->stopPlaying();
        QTRY_VERIFY(!f.page->showsPlaying());
        QVERIFY(!playing(0));
        QCOMPARE(cards.data(cards.index(0), GameCardModel::RunLabelRole).toString(), u"اجرا"_s);
    }

    // The slug "portal/2 ?#" must be percent-encoded as a single path segment: "/" becomes %2F,
    // space %20, "?" %3F and "#" %23, leaving exactly two slashes in /games/<slug>.
    void theGamePageKeepsTheSlugOneSegment() {
        PageFixture f(true, kRecords);
        f.machine->games = {game(u"steam"_s, u"620"_s, u"Portal 2"_s),
                            game(u"steam"_s, u"440"_s, u"TF2"_s)};
        f.scan();

        // Row 1 has id 440, which is absent from kRecords.
        f.page->openGamePage(1);  // no platform record: nothing opens
        f.page->openGamePage(0);

        QTRY_COMPARE(f.host.urls->opened.size(), 1);
        const QUrl opened = f.host.urls->opened[0];
        QVERIFY(opened.toString(QUrl::FullyEncoded).endsWith(u"/games/portal%2F2%20%3F%23"_s));
        QCOMPARE(opened.path(QUrl::FullyEncoded).count(u'/'), 2);
    }

    void cardValues() {
        PageFixture f(true, kRecords);
        // qint64(3) << 30 is 3 GiB, which shows as 3.0 gigabytes in Persian digits.
        f.machine->games = {game(u"steam"_s, u"620"_s, u"Portal 2"_s, qint64(3) << 30),
                            game(u"epic"_s, u"Zz"_s, u"zelda"_s)};
        f.scan();
        GameCardModel& cards = *f.page->cards();
        auto value = [&](int row, int role) { return cards.data(cards.index(row), role); };

        QCOMPARE(value(0, GameCardModel::StoreRole).toString(), u"استیم"_s);
        QCOMPARE(value(0, GameCardModel::CoverRole).toString(),
                 kApi + u"/uploads/covers/p2.png?w=360"_s);
        QCOMPARE(value(0, GameCardModel::SizeRole).toString(), u"۳.۰ گیگابایت"_s);
        QVERIFY(value(0, GameCardModel::PersianPatchRole).toBool());
        QVERIFY(value(0, GameCardModel::GamePageRole).toBool());
        QCOMPARE(value(1, GameCardModel::StoreRole).toString(), u"اپیک"_s);
        QCOMPARE(value(1, GameCardModel::CoverRole).toString(), QString());
        QCOMPARE(value(1, GameCardModel::SizeRole).toString(), QString());
        // With no record there is no cover, size or game page, so the card falls back to the
        // upper-cased first letter of the local name.
        QCOMPARE(value(1, GameCardModel::LetterRole).toString(), u"Z"_s);
        QVERIFY(!value(1, GameCardModel::GamePageRole).toBool());
    }

    // A relative path is prefixed with kApi, and w=360 is appended with "&" when a query already
    // exists. An absolute URL that already gives a width, or that points outside /uploads, is kept
    // as is. Only a lower-case "http" prefix counts as absolute, and any other scheme yields an
    // empty URL.
    void coverUrls_data() {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("url");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("relative upload") << u"/uploads/a.png"_s << kApi + u"/uploads/a.png?w=360"_s;
        QTest::newRow("relative upload with a query")
            << u"/uploads/a.png?v=2"_s << kApi + u"/uploads/a.png?v=2&w=360"_s;
        QTest::newRow("absolute, width given")
            << u"https://cdn.x/uploads/a.png?w=100"_s << u"https://cdn.x/uploads/a.png?w=100"_s;
        QTest::newRow("elsewhere unchanged")
            << u"https://cdn.x/a.png"_s << u"https://cdn.x/a.png"_s;
        QTest::newRow("upper-case HTTP is a path")
            << u"HTTP://x/a.png"_s << kApi + u"HTTP://x/a.png"_s;
        QTest::newRow("another scheme loads nothing") << u"httpfile:///etc/a.png"_s << QString();
    }

    void coverUrls() {
        QFETCH(QString, cover);
        QFETCH(QString, url);
        // A null QString stands for no cover and becomes nullopt; any other string is passed as a
        // value.
        QCOMPARE(coverUrl(cover.isNull() ? std::nullopt : std::optional(cover), kApi), url);
    }

    // Zero or negative sizes give empty text. Below 1 GiB the size is shown in whole MiB, rounding
    // half up. From 1 GiB to below 10 GiB it has one decimal, and from 10 GiB whole numbers. The
    // threshold is on bytes, so 10 GiB minus one byte still takes the decimal form and rounds to
    // 10.0.
    void sizes_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        constexpr qint64 mb = qint64(1) << 20;
        constexpr qint64 gb = qint64(1) << 30;
        QTest::newRow("none") << qint64(0) << QString();
        QTest::newRow("negative") << qint64(-5) << QString();
        QTest::newRow("500 MB") << 500 * mb << u"۵۰۰ مگابایت"_s;
        QTest::newRow("half a megabyte rounds up") << mb / 2 << u"۱ مگابایت"_s;
        QTest::newRow("1 GB") << gb << u"۱.۰ گیگابایت"_s;
        QTest::newRow("1.5 GB") << gb + gb / 2 << u"۱.۵ گیگابایت"_s;
        QTest::newRow("just below 10 GB") << 10 * gb - 1 << u"۱۰.۰ گیگابایت"_s;
        QTest::newRow("10 GB") << 10 * gb << u"۱۰ گیگابایت"_s;
        QTest::newRow("25.4 GB") << qint64(25.4 * double(gb)) << u"۲۵ گیگابایت"_s;
    }

    void sizes() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatSize(bytes), text);
    }

    // The trimmed title's first character is upper-cased, and an empty or blank title gives "?"; a
    // character outside the basic plane is a surrogate pair and must be kept whole.
    void fallbackLetters_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("letter");
        QTest::newRow("empty") << QString() << u"?"_s;
        QTest::newRow("blank") << u"   "_s << u"?"_s;
        QTest::newRow("Latin") << u" zelda"_s << u"Z"_s;
        QTest::newRow("Persian") << u"بازی"_s << u"ب"_s;
        QTest::newRow("outside the basic plane") << u"𝔸bc"_s << u"𝔸"_s;
    }

    void fallbackLetters() {
        QFETCH(QString, title);
        QFETCH(QString, letter);
        QCOMPARE(fallbackLetter(title), letter);
    }

    // Tiles are at most 210 wide with 16 between them, and the page takes the fewest columns that
    // fit. For 932, four columns give (932-48)/4 = 221, too wide, so five give 173.6; for 672,
    // three give 213.3, so it takes four.
    void gridColumns_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << qreal(100) << 1;
        QTest::newRow("one tile exactly") << qreal(210) << 1;
        QTest::newRow("just wider") << qreal(211) << 2;
        QTest::newRow("default window") << qreal(932) << 5;
        QTest::newRow("smallest window") << qreal(672) << 4;
    }

    void gridColumns() {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        const int n = LibraryPageModel::gridColumns(width);
        QCOMPARE(n, columns);
        // Checks only that tiles fit; the rows' expected counts are what pin down the smallest
        // such column count.
        QVERIFY((width - 16 * (n - 1)) / n <= 210);
    }
};

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(LibraryPageModelTest)
#include "tst_library_page_model.moc"
