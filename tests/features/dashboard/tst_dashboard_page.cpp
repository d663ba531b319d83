/*
 * Tests the dashboard in two ways. Pure functions are checked directly: the layout breakpoints,
 * reveal delays, hero greeting and texts, and ScoreSummary progress. Models are built over a
 * DashboardFixture: page counters, HeroModel, StatsRowModel, and the disposed page. Fixture tests
 * first route fake server replies, then build a model and an AsyncLoader panel from its source and
 * wait for the panel to leave Loading. sent() drops the summary's refresh requests, so only the
 * card's own requests are compared.
 */
#include <QSignalSpy>
#include <QTest>

#include "dashboard_fixture.h"
#include "features/dashboard/dashboard_layout.h"
#include "features/dashboard/hero_view.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

class DashboardPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two columns from width 900 upward, inclusive; two stat tiles from 640 upward, one below
    // that.
    void layout_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<int>("tilesPerRow");
        QTest::newRow("wide") << 960.0 << true << 2;
        QTest::newRow("at the breakpoint") << 900.0 << true << 2;
        QTest::newRow("just below it") << 899.0 << false << 2;
        QTest::newRow("two tiles") << 640.0 << false << 2;
        QTest::newRow("one tile") << 639.0 << false << 1;
    }

    void layout() {
        QFETCH(double, width);
        QFETCH(bool, twoColumns);
        QFETCH(int, tilesPerRow);
        QCOMPARE(DashboardLayout::twoColumns(width), twoColumns);
        QCOMPARE(DashboardLayout::statTilesPerRow(width), tilesPerRow);
    }

    void revealDelays() {
        // The second column starts one step later than the first.
        QCOMPARE(DashboardLayout::revealDelay(0), 0);
        // The delay grows by 90 per step, so index 8 gives 8 × 90 = 720.
        QCOMPARE(DashboardLayout::revealDelay(1), 90);
        QCOMPARE(DashboardLayout::revealDelay(8), 720);
    }

    // checkedIn bumps confetti and missionsKey and triggers one summary refresh.
    void counters() {
        DashboardFixture f;
        f.page->checkedIn();
        QCOMPARE(f.page->confetti(), 1);
        QCOMPARE(f.page->missionsKey(), 1);
        QTRY_COMPARE(f.summaryRefreshes(), 1);
        // A claimed mission bumps confetti and refreshes the summary but leaves missionsKey at 1.
        f.page->missionClaimed();
        QCOMPARE(f.page->confetti(), 2);
        QCOMPARE(f.page->missionsKey(), 1);
        QTRY_COMPARE(f.summaryRefreshes(), 2);
        // A friends change bumps only friendsKey: no confetti and no refresh.
        f.page->friendsChanged();
        QCOMPARE(f.page->friendsKey(), 1);
        QCOMPARE(f.page->confetti(), 2);
        QTRY_COMPARE(f.summaryRefreshes(), 2);
    }

    // The rows mark the bucket edges: 5–11, 12–16 and 17–19 each have their own greeting, and
    // every other hour (20–4) gets the night greeting.
    void greeting_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("4") << 4 << u"شب بخیر،"_s;
        QTest::newRow("5") << 5 << u"صبح بخیر،"_s;
        QTest::newRow("11") << 11 << u"صبح بخیر،"_s;
        QTest::newRow("12") << 12 << u"ظهر بخیر،"_s;
        QTest::newRow("16") << 16 << u"ظهر بخیر،"_s;
        QTest::newRow("17") << 17 << u"عصر بخیر،"_s;
        QTest::newRow("19") << 19 << u"عصر بخیر،"_s;
        QTest::newRow("20") << 20 << u"شب بخیر،"_s;
        QTest::newRow("0") << 0 << u"شب بخیر،"_s;
    }

    void greeting() {
        QFETCH(int, hour);
        QFETCH(QString, greeting);
        QCOMPARE(heroGreeting(hour), greeting);
    }

    void tierProgress_data() {
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("progress");
        // The expected progress fits points / (points + pointsNeeded): 1500 / (1500 + 500) = 0.75.
        QTest::newRow("next tier")
            << QByteArray(R"({"totalPoints":1500,"tier":{"id":"gold",)"
                          R"("label":"طلا"},"nextTier":{"label":"الماس",)"
                          R"("pointsNeeded":500}})")
            << u"رده‌ی طلا"_s << u"۵۰۰ امتیاز تا رده‌ی «الماس»"_s
            << 0.75;
        // Without pointsNeeded, the count shown is 0 and progress is 10 / (10 + 0) = 1.
        QTest::newRow("next tier without points needed")
            << QByteArray(R"({"totalPoints":10,"tier":{"label":"برنز"},)"
                          R"("nextTier":{"label":"طلا"}})")
            << u"رده‌ی برنز"_s << u"۰ امتیاز تا رده‌ی «طلا»"_s << 1.0;
        // With no tier object, the default tier label is used; with nextTier null, the top-tier
        // text and full progress are shown.
        QTest::newRow("top tier")
            << QByteArray(R"({"totalPoints":9000,"nextTier":null})")
            << u"رده‌ی تازه‌کار"_s
            << u"به بالاترین رده رسیده‌ای؛ افسانه‌ای!"_s << 1.0;
    }

    void tierProgress() {
        QFETCH(QByteArray, score);
        QFETCH(QString, tier);
        QFETCH(QString, text);
        QFETCH(double, progress);
        const auto summary = ScoreSummary::fromJson(nlohmann::json::parse(score));
        QCOMPARE(heroTierText(summary), tier);
        QCOMPARE(heroProgressText(summary), text);
        QCOMPARE(summary.progress(), progress);
    }

    void heroFollowsSessionAndSummary() {
        DashboardFixture f;
        // The injected clock fixes the hour at 12, so the greeting does not depend on when the
        // test runs.
        HeroModel hero(&f.session, f.appState.get(), [] { return 12; });
        QCOMPARE(hero.greeting(), u"ظهر بخیر،"_s);
        // Before any score has loaded, the tier id is "default" and the tier text is empty.
        QCOMPARE(hero.tierId(), u"default"_s);
        QVERIFY(!hero.hasScore());
        QVERIFY(hero.tierText().isEmpty());
        QVERIFY(!hero.verified());

        QSignalSpy changes(&hero, &HeroModel::changed);
        f.server.route("GET", "/score/me",
                       FakeReply::json(200, R"({"totalPoints":1500,"tier":{"id":"gold",)"
                                            R"("label":"طلا"},"nextTier":{"label":"الماس",)"
                                            R"("pointsNeeded":500}})"));
        test::waitFor(f.appState->refreshScore());
        UserProfile profile;
        profile.username = u"demo"_s;
        profile.displayName = u"سارا"_s;
        profile.isVerified = true;
        f.session.setProfile(profile, f.session.currentSignIn());
        // The score refresh and the profile change each emit changed once, giving 2.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(hero.tierId(), u"gold"_s);
        QCOMPARE(hero.tierText(), u"رده‌ی طلا"_s);
        QCOMPARE(hero.progress(), 0.75);
        QCOMPARE(hero.progressText(), u"۵۰۰ امتیاز تا رده‌ی «الماس»"_s);
        QCOMPARE(hero.displayName(), u"سارا"_s);
        QCOMPARE(hero.usernameText(), u"@demo"_s);
        QVERIFY(hero.verified());
    }

    void statsRow_data() {
        // Rows: with a user name, all three loads go out; without one, the follow counts are
        // skipped; and a 500 on friends turns the server's message into the panel error.
        QTest::addColumn<QString>("username");  // empty: no profile
        QTest::addColumn<QByteArray>("rank");
        QTest::addColumn<int>("friendsStatus");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<int>("followers");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("error");  // empty: loaded
        const QList<QByteArray> all = {"GET /friends", "GET /follow/demo/counts",
                                       "GET /score/me/rank"};
        // A rank of 12 gives the rank hint; in the next row, "x" is not a number and gives no
        // hint.
        QTest::newRow("with a user name") << u"demo"_s << QByteArray(R"({"rank":12})") << 200 << all
                                          << 4 << u"رتبه‌ی ۱۲"_s << QString();
        QTest::newRow("without a user name")
            << QString() << QByteArray(R"({"rank":"x"})") << 200
            << QList<QByteArray>{"GET /friends", "GET /score/me/rank"} << 0 << QString()
            << QString();
        QTest::newRow("friends refused") << u"demo"_s << QByteArray(R"({"rank":12})") << 500 << all
                                         << 0 << QString() << u"خطای سرور"_s;
    }

    void statsRow() {
        QFETCH(QString, username);
        QFETCH(QByteArray, rank);
        QFETCH(int, friendsStatus);
        DashboardFixture f;
        if (!username.isEmpty()) {
            UserProfile profile;
            profile.username = username;
            f.session.setProfile(profile, f.session.currentSignIn());
        }
        f.server.route(
            "GET", "/friends",
            FakeReply::json(friendsStatus, friendsStatus == 200 ? QByteArray(R"([{},{}])")
                                                                : R"({"message":"خطای سرور"})"));
        f.server.route("GET", "/follow/demo/counts",
                       FakeReply::json(200, R"({"followersCount":4})"));
        f.server.route("GET", "/score/me/rank", FakeReply::json(200, rank));
        StatsRowModel row(f.page.get(), f.appState.get());
        auto panel = DashboardFixture::panel(row.source());
        QFETCH(QList<QByteArray>, sent);
        // Waits for the panel to settle, then for every expected request to be recorded.
        QTRY_VERIFY(panel->phase() != AsyncLoader::Loading);
        QTRY_COMPARE(f.sent().size(), sent.size());

        QFETCH(int, followers);
        QFETCH(QString, hint);
        QFETCH(QString, error);
        QList<QByteArray> requests = f.sent();
        // Both lists are sorted because the loads may be recorded in any order.
        std::sort(requests.begin(), requests.end());
        std::sort(sent.begin(), sent.end());
        QCOMPARE(requests, sent);
        // The follow counts are public: no token goes with them.
        for (const RecordedRequest& request : f.server.requests()) {
            // Every request other than /follow/ must carry an Authorization header.
            QCOMPARE(request.header("Authorization").has_value(),
                     !request.path().startsWith("/follow/"));
        }
        QCOMPARE(panel->errorMessage(), error);
        if (error.isEmpty()) {
            const QVariantMap view = panel->data().toMap();
            QCOMPARE(view[u"friends"_s].toInt(), 2);
            QCOMPARE(view[u"followers"_s].toInt(), followers);
            QCOMPARE(view[u"rankHint"_s].toString(), hint);
        }
    }

    // A stats row whose sign-in has ended sends nothing, not even the public follow counts, and
    // never asks for another account's counts.
    void statsRowOfAnEndedSignInSendsNothing_data() {
        QTest::addColumn<bool>("anotherSignsIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("another account signed in") << true;
    }

    void statsRowOfAnEndedSignInSendsNothing() {
        QFETCH(bool, anotherSignsIn);
        DashboardFixture f;
        UserProfile profile;
        profile.username = u"demo"_s;
        f.session.setProfile(profile, f.session.currentSignIn());
        // Signs out before the model exists, so the row starts under an ended sign-in.
        test::waitFor(f.session.signOut());
        if (anotherSignsIn) {
            // A different account with other tokens and user name signs in, so the first account's
            // counts must not be asked for.
            test::waitFor(f.session.setTokens(TokenPair{u"b1"_s, u"s1"_s}, false));
            profile.username = u"bahar"_s;
            f.session.setProfile(profile, f.session.currentSignIn());
        }
        StatsRowModel row(f.page.get(), f.appState.get());
        auto panel = DashboardFixture::panel(row.source());

        // The panel may take up to 30 seconds to give up loading.
        QTRY_VERIFY_WITH_TIMEOUT(panel->phase() != AsyncLoader::Loading, 30000);
        QVERIFY(allAnswered(f.http));
        // Nothing reached the server at all.
        QCOMPARE(f.server.requestLines(), QList<QByteArray>());
        QCOMPARE(panel->errorMessage(), u"نشست تو تمام شده؛ دوباره وارد شو"_s);
    }

    // Points and tokens follow the account summary; 0 until it has loaded them.
    void statsFollowSummary() {
        DashboardFixture f;
        StatsRowModel row(f.page.get(), f.appState.get());
        QCOMPARE(row.points(), 0);
        QCOMPARE(row.tokens(), 0);
        // The replies are routed before refreshAll, so the row sees 80 points and a balance of
        // 1250.
        f.server.route("GET", "/wallet/me", FakeReply::json(200, R"({"balance":1250})"));
        f.server.route("GET", "/score/me", FakeReply::json(200, R"({"totalPoints":80})"));
        QSignalSpy changes(&row, &StatsRowModel::changed);
        test::waitFor(f.appState->refreshAll());
        // The row follows the summary through its changed signal.
        QVERIFY(changes.size() > 0);
        QCOMPARE(row.points(), 80);
        QCOMPARE(row.tokens(), 1250);
    }

    // A page that is leaving shows and starts nothing more.
    void disposedPage() {
        DashboardFixture f;
        // Before dispose, openProfile reaches the fixture's callback once.
        f.page->openProfile();
        QCOMPARE(f.profileOpenings, 1);
        // After dispose, openProfile, checkedIn and notify change no counter and show no toast.
        f.page->dispose();
        f.page->openProfile();
        f.page->checkedIn();
        f.page->notify(u"x"_s, ToastKind::info, QString());
        QCOMPARE(f.profileOpenings, 1);
        QCOMPARE(f.page->confetti(), 0);
        QVERIFY(f.shown().isEmpty());
    }

    void usernamePill() {
        // With no profile, or a profile with no user name, the pill is empty; otherwise it is the
        // user name prefixed with @.
        QCOMPARE(heroUsernameText(std::nullopt), QString());
        QCOMPARE(heroUsernameText(UserProfile{}), QString());
        UserProfile profile;
        profile.username = u"demo"_s;
        QCOMPARE(heroUsernameText(profile), u"@demo"_s);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(DashboardPageTest)
#include "tst_dashboard_page.moc"
