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
        QCOMPARE(DashboardLayout::revealDelay(1), 90);
        QCOMPARE(DashboardLayout::revealDelay(8), 720);
    }

    void counters() {
        DashboardFixture f;
        f.page->checkedIn();
        QCOMPARE(f.page->confetti(), 1);
        QCOMPARE(f.page->missionsKey(), 1);
        QCOMPARE(f.refreshes, 1);
        f.page->missionClaimed();
        QCOMPARE(f.page->confetti(), 2);
        QCOMPARE(f.page->missionsKey(), 1);
        QCOMPARE(f.refreshes, 2);
        f.page->friendsChanged();
        QCOMPARE(f.page->friendsKey(), 1);
        QCOMPARE(f.page->confetti(), 2);
        QCOMPARE(f.refreshes, 2);
    }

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
        QTest::newRow("next tier")
            << QByteArray(R"({"totalPoints":1500,"tier":{"id":"gold",)"
                          R"("label":"طلا"},"nextTier":{"label":"الماس",)"
                          R"("pointsNeeded":500}})")
            << u"رده‌ی طلا"_s << u"۵۰۰ امتیاز تا رده‌ی «الماس»"_s
            << 0.75;
        QTest::newRow("next tier without points needed")
            << QByteArray(R"({"totalPoints":10,"tier":{"label":"برنز"},)"
                          R"("nextTier":{"label":"طلا"}})")
            << u"رده‌ی برنز"_s << u"۰ امتیاز تا رده‌ی «طلا»"_s << 1.0;
        QTest::newRow("top tier")
            << QByteArray(R"({"totalPoints":9000,"nextTier":null})")
            << u"رده‌ی تازهکار"_s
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

    void usernamePill() {
        QCOMPARE(heroUsernameText(std::nullopt), QString());
        QCOMPARE(heroUsernameText(UserProfile{}), QString());
        UserProfile profile;
        profile.username = u"demo"_s;
        QCOMPARE(heroUsernameText(profile), u"@demo"_s);
    }
};

QTEST_GUILESS_MAIN(DashboardPageTest)
#include "tst_dashboard_page.moc"
