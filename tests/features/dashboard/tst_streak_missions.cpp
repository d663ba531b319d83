/*
 * Tests the dashboard's streak and missions cards against a scripted server, plus the pure
 * functions that turn their parsed state into QML view maps. The streak card's load is itself a
 * check-in POST. A fresh check-in leads to a toast, confetti, a bump of the page's missionsKey and
 * a summary refresh. Claiming a mission posts a claim and tracks the key while it runs. A
 * successful claim then reloads the missions and celebrates, and a refused one shows the server's
 * message. Each test builds its own DashboardFixture and routes replies before making the card,
 * then waits with QTRY_ macros or waitFor because loads and claims finish asynchronously.
 */
#include <QTest>

#include "dashboard_fixture.h"
#include "features/dashboard/missions_card_model.h"
#include "features/dashboard/streak_card_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds a check-in reply with fixed streak fields: current 3, longest 9, one visited day and a
// 7-day milestone with 4 remaining. Only the justCheckedIn flag and the reward vary. The args fill
// %1..%3 in order, so (true, 5, 10) yields "justCheckedIn":true,"reward":{"tokens":5,"points":10}.
QByteArray checkInAnswer(bool just, int tokens, int points) {
    return u"{\"currentStreak\":3,\"longestStreak\":9,\"recentDays\":[{\"day\":\"2024-05-07\","
           "\"visited\":true}],\"nextMilestone\":{\"days\":7,\"remaining\":4},"
           "\"justCheckedIn\":%1,\"reward\":{\"tokens\":%2,\"points\":%3}}"_s
               .arg(just ? u"true"_s : u"false"_s)
               .arg(tokens)
               .arg(points)
               .toUtf8();
}

// Both daily missions are completed and unclaimed, so both can be claimed. The first key holds a
// space, which the claim test expects to see percent-encoded in the request path. The weekly parts
// are empty.
const QByteArray kMissions = R"({"missions":[
    {"key":"daily login","title":"حضور امروز","tier":"easy","target":1,"progress":1,
     "completed":true,"claimed":false,"reward":{"tokens":0,"points":10}},
    {"key":"play","title":"بازی","tier":"hard","target":30,"progress":30,
     "completed":true,"claimed":false,"reward":{"tokens":3,"points":30}}],
  "weeklyMissions":[],"weekly":{"daysVisited":2,"tiers":[]}})";

// The generic text expected when a reply arrives with status 200 but has the wrong shape, as
// opposed to the server's own message on a refused request.
const QString kLoadFailed = u"بارگذاری ناموفق بود"_s;

}  // namespace

class StreakMissionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkIn_data() {
        QTest::addColumn<bool>("just");
        QTest::addColumn<int>("tokens");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("toast");  // empty: none
        // When justCheckedIn is false the reward is ignored even though it is nonzero: no toast,
        // confetti, missionsKey bump or summary refresh.
        QTest::newRow("already checked in") << false << 5 << 10 << QString();
        QTest::newRow("tokens and points")
            << true << 5 << 10 << u"حضور امروز ثبت شد: +۵ توکن و ۱۰ امتیاز"_s;
        // With zero tokens the token part is dropped from the sentence. When both amounts are zero
        // (next row), a different sentence with no amounts is expected.
        QTest::newRow("points only") << true << 0 << 10 << u"حضور امروز ثبت شد: +۱۰ امتیاز"_s;
        QTest::newRow("no reward") << true << 0 << 0 << u"حضور امروزت ثبت شد"_s;
    }

    void checkIn() {
        QFETCH(bool, just);
        QFETCH(int, tokens);
        QFETCH(int, points);
        QFETCH(QString, toast);
        DashboardFixture f;
        // Routed before the card exists, so the check-in that loading triggers finds its reply.
        f.server.route("POST", "/streak/check-in",
                       FakeReply::json(200, checkInAnswer(just, tokens, points)));
        StreakCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        // Polls the event loop until the asynchronous check-in has answered and the panel leaves
        // Loading.
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);

        // Loading the streak card sends exactly one request, the check-in; there is no separate
        // GET.
        QCOMPARE(f.sent(), QList<QByteArray>{"POST /streak/check-in"});
        // The session's bearer token is attached to the check-in.
        QCOMPARE(f.server.requests()[0].header("Authorization"), "Bearer a1");
        // An empty toast column means no toast at all. Otherwise exactly one success toast with
        // the fire icon is expected.
        const QList<ShownToast> toasts =
            toast.isEmpty() ? QList<ShownToast>()
                            : QList<ShownToast>{
                                  {toast, ToastKind::success, u"local_fire_department_rounded"_s}};
        QCOMPARE(f.shown(), toasts);
        // The page's confetti and missionsKey counters rise once each on a fresh check-in and stay
        // at zero otherwise.
        QCOMPARE(f.page->confetti(), just ? 1 : 0);
        QCOMPARE(f.page->missionsKey(), just ? 1 : 0);
        // Polled, since the summary refresh may land after the panel is already Loaded.
        QTRY_COMPARE(f.summaryRefreshes(), just ? 1 : 0);
        // The panel's data is the parsed reply, so checkInAnswer's currentStreak of 3 comes
        // through on every row.
        QCOMPARE(panel->data().toMap()[u"currentStreak"_s].toInt(), 3);
    }

    // A check-in whose card was replaced meanwhile still celebrates on the page, silently.
    void replacedCardStillTellsThePage() {
        DashboardFixture f;
        // The 100 ms delay keeps the check-in pending long enough to destroy the card before the
        // answer arrives.
        FakeReply slow = FakeReply::json(200, checkInAnswer(true, 1, 10));
        slow.delay = 100ms;
        f.server.route("POST", "/streak/check-in", slow);
        auto card = std::make_unique<StreakCardModel>(f.page.get());
        // Started on the source directly rather than through a panel. The returned task is kept so
        // it can be awaited after the card is gone.
        auto pending = card->source()->start();
        // Destroys the card while its request is still in flight; the pending task must not depend
        // on it afterwards.
        card.reset();
        test::waitFor(std::move(pending));
        // The card's own toast is dropped, yet the page-level effects (confetti and summary
        // refresh) still happen.
        QVERIFY(f.shown().isEmpty());
        QCOMPARE(f.page->confetti(), 1);
        QTRY_COMPARE(f.summaryRefreshes(), 1);
    }

    void streakView_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("milestone");
        QTest::addColumn<bool>("hasMilestone");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        // A full date gives the two day-of-month digits as the label. A 7-day milestone with 2
        // remaining gives a fraction of (7 - 2) / 7.
        QTest::newRow("date, milestone ahead")
            << u"2024-05-07"_s << u"۰۷"_s << QByteArray(R"({"days":7,"remaining":2})") << true
            << 5.0 / 7 << u"۲ روز تا پاداش ویژه‌ی ۷ روزه"_s;
        // A day too short to hold a date gives an empty label. A remaining count of 0 gives
        // fraction 1.0 and the reward-taken sentence instead of a countdown.
        QTest::newRow("short day, milestone taken")
            << u"5"_s << QString() << QByteArray(R"({"days":7,"remaining":0})") << true << 1.0
            << u"پاداش ۷ روزه را گرفتی"_s;
        // A null milestone means hasMilestone is false, the fraction is 1.0 and the text is empty;
        // an empty day gives an empty label.
        QTest::newRow("empty day, no milestone")
            << QString() << QString() << QByteArray("null") << false << 1.0 << QString();
        // A milestone of 0 days gives fraction 1.0 rather than a division by zero, while the text
        // still reports the remaining count. The label is still taken from the day-of-month digits
        // when a time follows the date.
        QTest::newRow("milestone of no days")
            << u"2024-05-17T00:00"_s << u"۱۷"_s << QByteArray(R"({"days":0,"remaining":3})") << true
            << 1.0 << u"۳ روز تا پاداش ویژه‌ی ۰ روزه"_s;
    }

    void streakView() {
        QFETCH(QString, day);
        QFETCH(QByteArray, milestone);
        // The JSON is built by concatenation, so the day is inserted raw. currentStreak is absent,
        // so fromJson must accept missing fields. longestStreak is fixed at 12 for the record text
        // checked below.
        const auto state = StreakState::fromJson(nlohmann::json::parse(
            R"({"longestStreak":12,"recentDays":[{"day":")" + day.toStdString() +
            R"(","visited":true}],"nextMilestone":)" + milestone.toStdString() + "}"));
        const QVariantMap view = korvane::streakView(state);
        QFETCH(QString, label);
        QFETCH(bool, hasMilestone);
        QFETCH(double, fraction);
        QFETCH(QString, text);
        // The first dot corresponds to the single recentDays entry.
        const QVariantMap dot = view[u"days"_s].toList().at(0).toMap();
        QCOMPARE(dot[u"label"_s].toString(), label);
        QVERIFY(dot[u"visited"_s].toBool());
        QCOMPARE(view[u"recordText"_s].toString(), u"رکورد ۱۲ روز"_s);
        QCOMPARE(view[u"hasMilestone"_s].toBool(), hasMilestone);
        // QCOMPARE on doubles is fuzzy, so 5.0 / 7 matches a fraction computed in the view.
        QCOMPARE(view[u"milestoneFraction"_s].toDouble(), fraction);
        QCOMPARE(view[u"milestoneText"_s].toString(), text);
    }

    // Every card's load: its data, an ApiException's message, the generic text for the rest.
    void loads_data() {
        // Selects the card whose source is checked; both cards are still built in every row.
        QTest::addColumn<bool>("streak");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");  // empty: loaded
        // Each of the three cases is generated for both cards, giving six rows named through
        // addRow's printf-style format.
        for (const bool streak : {true, false}) {
            const char* card = streak ? "streak" : "missions";
            QTest::addRow("%s loads", card)
                << streak << 200 << (streak ? checkInAnswer(false, 0, 0) : kMissions) << QString();
            // A refused request with a message body: the panel's error is expected to be that
            // message.
            QTest::addRow("%s refused", card)
                << streak << 503 << QByteArray(R"({"message":"سرور شلوغ است"})")
                << u"سرور شلوغ است"_s;
            // Status 200 with an array instead of an object: parsing fails and the generic
            // kLoadFailed text is expected.
            QTest::addRow("%s answered wrongly", card)
                << streak << 200 << QByteArray("[]") << kLoadFailed;
        }
    }

    void loads() {
        QFETCH(bool, streak);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        DashboardFixture f;
        // Only the tested card's endpoint is routed. The request count checked after the reload
        // expects that only the card given a panel has asked.
        f.server.route(streak ? "POST" : "GET", streak ? "/streak/check-in" : "/missions/today",
                       FakeReply::json(status, answer));
        StreakCardModel streakCard(f.page.get());
        MissionsCardModel missionsCard(f.page.get());
        auto panel = DashboardFixture::panel(streak ? streakCard.source() : missionsCard.source());
        // Waits until the load has ended either way; the next line then decides which outcome was
        // expected.
        QTRY_VERIFY(panel->phase() != AsyncLoader::Loading);
        QCOMPARE(panel->phase(), error.isEmpty() ? AsyncLoader::Loaded : AsyncLoader::Failed);
        QCOMPARE(panel->errorMessage(), error);
        // Load failures appear in the panel only, never as toasts.
        QVERIFY(f.shown().isEmpty());

        // A retry asks again (the streak card posts its check-in again).
        panel->reload();
        // Two requests in total: the first load plus the reload.
        QTRY_COMPARE(f.server.requests().size(), 2);
    }

    void missionsView_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("daily");
        QTest::addColumn<int>("weekly");
        QTest::addColumn<int>("tiers");
        // A missing daily list counts as zero daily missions. One weekly mission is enough to make
        // the card non-empty.
        QTest::newRow("weekly only")
            << QByteArray(R"({"weeklyMissions":[{"key":"w"}],"weekly":{"tiers":[{"days":3}]}})")
            << false << 0 << 1 << 1;
        // Tiers alone leave the card empty, yet the tiers list is still passed on.
        QTest::newRow("tiers without missions")
            << QByteArray(R"({"weekly":{"daysVisited":2,"tiers":[{"days":3}]}})") << true << 0 << 0
            << 1;
    }

    void missionsView() {
        QFETCH(QByteArray, answer);
        // fromJson accepts answers that lack the daily missions list.
        const QVariantMap view =
            korvane::missionsView(MissionsState::fromJson(nlohmann::json::parse(answer)));
        QFETCH(bool, empty);
        QFETCH(int, daily);
        QFETCH(int, weekly);
        QFETCH(int, tiers);
        // An empty card shows only its sentence, whatever tiers there are (the view decides).
        QCOMPARE(view[u"empty"_s].toBool(), empty);
        QCOMPARE(view[u"daily"_s].toList().size(), daily);
        QCOMPARE(view[u"weekly"_s].toList().size(), weekly);
        QCOMPARE(view[u"tiers"_s].toList().size(), tiers);
    }

    void missionTiles_data() {
        QTest::addColumn<QByteArray>("mission");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("claimable");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("tokens");
        QTest::addColumn<QString>("points");
        // Easy tier colour and the flag icon for an open mission. The progress text is
        // progress/target in localized digits; the missing tokens reward gives an empty
        // tokensText.
        QTest::newRow("easy, open")
            << QByteArray(R"({"tier":"easy","target":5,"progress":2,"reward":{"points":10}})")
            << QColor(0xFF34D399) << u"flag_rounded"_s << false << u"۲/۵"_s << QString()
            << u"+۱۰ امتیاز"_s;
        // An unknown tier falls back to the easy colour. Completed and unclaimed means claimable,
        // with the redeem icon. A missing target and progress show as 0/1.
        QTest::newRow("unknown tier, claimable")
            << QByteArray(R"({"tier":"weird","completed":true,"reward":{"tokens":3}})")
            << QColor(0xFF34D399) << u"redeem_rounded"_s << true << u"۰/۱"_s << u"+۳ توکن"_s
            << QString();
        // A claimed mission gets the check icon and is not claimable. With no reward at all, both
        // reward texts are empty.
        QTest::newRow("hard, claimed")
            << QByteArray(R"({"tier":"hard","completed":true,"claimed":true,"progress":1})")
            << QColor(0xFFFF6B7A) << u"check_circle_rounded"_s << false << u"۱/۱"_s << QString()
            << QString();
        // A mission with only a tier shows the defaults: flag icon, 0/1 and no reward texts.
        QTest::newRow("medium") << QByteArray(R"({"tier":"medium"})") << QColor(0xFFFFB84D)
                                << u"flag_rounded"_s << false << u"۰/۱"_s << QString() << QString();
    }

    void missionTiles() {
        QFETCH(QByteArray, mission);
        const auto state = MissionsState::fromJson(
            nlohmann::json::parse("{\"missions\":[" + mission.toStdString() + "]}"));
        const QVariantMap tile = korvane::missionsView(state)[u"daily"_s].toList().at(0).toMap();
        QFETCH(QColor, color);
        QFETCH(QString, icon);
        QFETCH(bool, claimable);
        QFETCH(QString, progress);
        QFETCH(QString, tokens);
        QFETCH(QString, points);
        // The colour is stored in the map as a QColor, not as a string.
        QCOMPARE(tile[u"color"_s].value<QColor>(), color);
        QCOMPARE(tile[u"icon"_s].toString(), icon);
        QCOMPARE(tile[u"claimable"_s].toBool(), claimable);
        QCOMPARE(tile[u"progressText"_s].toString(), progress);
        QCOMPARE(tile[u"tokensText"_s].toString(), tokens);
        QCOMPARE(tile[u"pointsText"_s].toString(), points);
    }

    // The claim answer is unused: an empty success is a success too.
    void claimSucceeds() {
        DashboardFixture f;
        f.server.route("GET", "/missions/today", FakeReply::json(200, kMissions));
        MissionsCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        // An empty body with status 200. It is delayed 50 ms so the claim is still running when
        // the second tap comes.
        FakeReply claimed = FakeReply::json(200, QByteArray());
        claimed.delay = 50ms;
        // The space in the mission key must appear percent-encoded in the claim path.
        f.server.route("POST", "/missions/daily%20login/claim", claimed);
        // Drops the initial load's request, so f.sent() below lists only the claim and what
        // follows it.
        f.server.clearRequests();

        // The task is kept unawaited so the key is still marked as claiming when checked on the
        // next line.
        auto running = card.claimTask(u"daily login"_s, panel.get());
        // The key is recorded synchronously, before the request has answered.
        QCOMPARE(card.claimingKeys(), QStringList{u"daily login"_s});
        // A second tap on the same mission does nothing; another mission stays claimable.
        test::waitFor(card.claimTask(u"daily login"_s, panel.get()));
        test::waitFor(std::move(running));

        // After a successful claim the missions are fetched again with one GET.
        QCOMPARE(f.sent(),
                 (QList<QByteArray>{"POST /missions/daily%20login/claim", "GET /missions/today"}));
        // The toast names the mission's title from the loaded state and its token reward, even
        // when that reward is 0.
        QCOMPARE(f.shown(),
                 (QList<ShownToast>{
                     {u"جایزه‌ی «حضور امروز» را گرفتی: +۰ توکن"_s,
                      ToastKind::success, u"emoji_events_rounded"_s}}));
        QCOMPARE(f.page->confetti(), 1);
        // missionsKey stays 0: a claim reloads the missions itself rather than through the page
        // counter.
        QCOMPARE(f.page->missionsKey(), 0);
        QTRY_COMPARE(f.summaryRefreshes(), 1);
        // The key is released once the claim has ended.
        QVERIFY(card.claimingKeys().isEmpty());
    }

    void claimRefused() {
        DashboardFixture f;
        f.server.route("GET", "/missions/today", FakeReply::json(200, kMissions));
        MissionsCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        // A conflict answer carrying a message the user should see.
        f.server.route("POST", "/missions/play/claim",
                       FakeReply::json(409, R"({"message":"قبلا گرفته‌ای"})"));
        f.server.clearRequests();

        test::waitFor(card.claimTask(u"play"_s, panel.get()));
        QCOMPARE(f.sent(), QList<QByteArray>{"POST /missions/play/claim"});
        // The error toast shows the server's message and carries no icon.
        QCOMPARE(
            f.shown(),
            (QList<ShownToast>{{u"قبلا گرفته‌ای"_s, ToastKind::error, QString()}}));
        // No confetti and no summary refresh on a refused claim; f.sent() also shows that no GET
        // reload followed.
        QCOMPARE(f.page->confetti(), 0);
        QTRY_COMPARE(f.summaryRefreshes(), 0);
        // The key is released on failure too, so the mission can be tapped again.
        QVERIFY(card.claimingKeys().isEmpty());
    }

    // A missions card dropped during its claim shows nothing more of it.
    void claimOfDroppedCard() {
        DashboardFixture f;
        f.server.route("GET", "/missions/today", FakeReply::json(200, kMissions));
        auto card = std::make_unique<MissionsCardModel>(f.page.get());
        auto panel = DashboardFixture::panel(card->source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        // Delayed so the card can be destroyed while its claim is in flight.
        FakeReply slow = FakeReply::json(200, "{}");
        slow.delay = 100ms;
        f.server.route("POST", "/missions/play/claim", slow);
        auto running = card->claimTask(u"play"_s, panel.get());
        // After this the running claim must not reach the card; no toast or confetti follows.
        card.reset();
        test::waitFor(std::move(running));
        QVERIFY(f.shown().isEmpty());
        QCOMPARE(f.page->confetti(), 0);
    }
};

// A QCoreApplication is enough, since only models and network code run here.
QTEST_GUILESS_MAIN(StreakMissionsTest)
#include "tst_streak_missions.moc"
