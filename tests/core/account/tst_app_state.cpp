#include <QSignalSpy>
#include <QTest>

#include <let_periods_pass.h>
#include <platform_session.h>

#include "core/account/app_state.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kTick = 40ms;
const QByteArray kUnseenPath = "/notifications/mine/unseen-count";

// A session on the fake platform, signed in unless told otherwise, with the three answers.
struct Fixture : PlatformSession {
    explicit Fixture(bool signedIn = true) {
        server.route("GET", "/wallet/me", FakeReply::json(200, R"({"balance":1250})"));
        server.route(
            "GET", "/score/me",
            FakeReply::json(200, R"({"totalPoints":90,"tier":{"id":"gold","label":"طلایی"}})"));
        server.route("GET", kUnseenPath, FakeReply::json(200, R"({"count":3})"));
        if (signedIn) {
            signIn();
        }
    }
};

}  // namespace

class TstAppState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noTokensNoRequest() {
        Fixture f(false);
        AppState state(f.session, kTick);
        QSignalSpy changed(&state, &AppState::changed);
        korvane::test::waitFor(state.refreshAll());
        letPeriodsPass(kTick, 5);
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(changed.size(), 0);
        QVERIFY(!state.tokenBalanceValue().isValid());
        QVERIFY(!state.scoreValue().isValid());
    }

    // All three load at creation with the bearer; the poll asks for the count again and
    // again, and a count that stays the same notifies nobody.
    void loadsThenPollsWithoutNoise() {
        Fixture f;
        AppState state(f.session, kTick);
        QSignalSpy changed(&state, &AppState::changed);
        QTRY_VERIFY(state.tokenBalance().has_value() && state.score().has_value() &&
                    state.unseenNotifications() == 3);
        QCOMPARE(*state.tokenBalance(), 1250);
        QCOMPARE(state.score()->tierId, u"gold"_s);
        QCOMPARE(state.scoreValue().value<ScoreSummary>().tierLabel, u"طلایی"_s);
        QCOMPARE(f.server.requests().first().header("Authorization"), QByteArray("Bearer a1"));
        const qsizetype settled = changed.size();
        const qsizetype polls = f.requestsTo(kUnseenPath);
        QTRY_VERIFY(f.requestsTo(kUnseenPath) >= polls + 3);
        QCOMPARE(changed.size(), settled);

        f.server.route("GET", kUnseenPath, FakeReply::json(200, R"({"count":4})"));
        QTRY_COMPARE(state.unseenNotifications(), 4);
        QCOMPARE(changed.size(), settled + 1);
    }

    // A refused wallet leaves the balance unknown while the score and the count load.
    void walletFailureKeepsNone() {
        Fixture f;
        f.server.route("GET", "/wallet/me", FakeReply::json(500, R"({"message":"x"})"));
        AppState state(f.session, 10s);
        korvane::test::waitFor(state.refreshAll());
        QVERIFY(!state.tokenBalance().has_value());
        QVERIFY(state.score().has_value());
        QCOMPARE(state.unseenNotifications(), 3);
    }

    void markSeenNotifiesOnlyAChange() {
        Fixture f;
        f.server.route("GET", kUnseenPath, FakeReply::json(200, R"({"count":0})"));
        AppState state(f.session, 10s);
        korvane::test::waitFor(state.refreshAll());
        QSignalSpy changed(&state, &AppState::changed);
        state.markNotificationsSeen();
        QCOMPARE(changed.size(), 0);

        f.server.route("GET", kUnseenPath, FakeReply::json(200, R"({"count":2})"));
        korvane::test::waitFor(state.refreshUnseen());
        QCOMPARE(changed.size(), 1);
        state.markNotificationsSeen();
        QCOMPARE(state.unseenNotifications(), 0);
        QCOMPARE(changed.size(), 2);
    }

    // A count asked for before everything was marked seen may predate the marking: its answer
    // never brings the badge back. One asked for after it counts.
    void countAskedBeforeMarkingIsIgnored_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("count shown") << 3;
        QTest::newRow("count already 0") << 0;
    }
    void countAskedBeforeMarkingIsIgnored() {
        QFETCH(int, before);
        Fixture f;
        f.server.route(
            "GET", kUnseenPath,
            FakeReply::json(200, QByteArray(R"({"count":)") + QByteArray::number(before) + '}'));
        AppState state(f.session, 10s);
        // The loads of the creation are over.
        finishOpenRequests(f.http);
        QCOMPARE(state.unseenNotifications(), before);
        f.server.route("GET", kUnseenPath, FakeReply::json(200, R"({"count":5})"));

        QCoro::Task<> asked = state.refreshUnseen();
        state.markNotificationsSeen();
        korvane::test::waitFor(std::move(asked));
        QCOMPARE(state.unseenNotifications(), 0);

        korvane::test::waitFor(state.refreshUnseen());
        QCOMPARE(state.unseenNotifications(), 5);
    }

    // Counts beyond the badge's integer are clamped, never wrapped.
    void unseenCountIsClamped_data() {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("one above") << QByteArray("2147483648") << 2147483647;
        QTest::newRow("wraps to 1") << QByteArray("4294967297") << 2147483647;
        QTest::newRow("far below") << QByteArray("-4294967297") << -2147483647 - 1;
    }
    void unseenCountIsClamped() {
        QFETCH(QByteArray, count);
        QFETCH(int, shown);
        Fixture f;
        f.server.route("GET", kUnseenPath, FakeReply::json(200, R"({"count":)" + count + '}'));
        AppState state(f.session, 10s);
        korvane::test::waitFor(state.refreshAll());
        QCOMPARE(state.unseenNotifications(), shown);
    }

    // Once disposed, answers on their way change nothing and the poll asks no more.
    void disposedIgnoresLateAnswers() {
        Fixture f;
        auto state = std::make_unique<AppState>(f.session, kTick);
        QSignalSpy changed(state.get(), &AppState::changed);
        // The three loads left at creation; their answers can only come after this.
        state->dispose();
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.server.requests().size(), 3);
        QVERIFY(!state->tokenBalance().has_value());
        QVERIFY(!state->score().has_value());
        QCOMPARE(state->unseenNotifications(), 0);
        QCOMPARE(changed.size(), 0);
        letPeriodsPass(kTick, 5);
        korvane::test::waitFor(state->refreshAll());
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.server.requests().size(), 3);
    }

    void pollDefault() { QCOMPARE(AppState::kPollInterval, 75000ms); }
};

QTEST_GUILESS_MAIN(TstAppState)
#include "tst_app_state.moc"
