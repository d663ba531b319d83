/*
 * Tests NotificationsModel and the unseen-count badge that AppState holds, against a fake platform
 * server. Fixture routes the count, list and mark-seen endpoints and signs in. It then builds
 * AppState, waits for the count of 3 and clears the recorded requests, so each test sees only its
 * own traffic. Tests load the list, then check the mark-seen request that follows and the badge
 * count, including when marking fails, the panel closes or is destroyed mid-load, the load fails,
 * or no one is signed in. The rest covers the type-to-icon rules and the entrance duration.
 */
#include <QTest>

#include <platform_session.h>

#include "core/account/app_state.h"
#include "core/api/api_exception.h"
#include "core/records/notifications.h"
#include "features/notifications/notification_icons.h"
#include "features/notifications/notifications_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Five items, the first two unseen and the other three seen; the types mix upper case, a known
// word and an unknown "x", and total matches the item count.
const QByteArray kFive = R"({"items":[
  {"type":"FRIEND_REQUEST","title":"t1","message":"m1","seenAt":null,"createdAt":"2026-12-14T10:00:00Z"},
  {"type":"mission_done","title":"t2","message":"m2","seenAt":null},
  {"type":"system","title":"t3","message":"","seenAt":"2026-12-13T10:00:00Z"},
  {"type":"chat","title":"t4","message":"m4","seenAt":"2026-12-13T10:00:00Z"},
  {"type":"x","title":"t5","message":"m5","seenAt":"2026-12-13T10:00:00Z"}],"total":5})";

// A signed-in account summary with three unseen notifications.
struct Fixture : PlatformSession {
    std::unique_ptr<AppState> state;

    // With signedIn false, no sign-in happens and there is no wait for the count, so the fixture
    // holds a signed-out session.
    explicit Fixture(bool signedIn = true) {
        server.route("GET", "/notifications/mine/unseen-count",
                     FakeReply::json(200, R"({"count":3})"));
        server.route("GET", "/notifications/mine", FakeReply::json(200, kFive));
        server.route("POST", "/notifications/mine/seen", FakeReply::json(200, "{}"));
        if (signedIn) {
            signIn();
        }
        // AppState is built after the routes exist, so its first count request is answered by the
        // unseen-count route.
        state = std::make_unique<AppState>(session, 10s);
        if (signedIn) {
            QTRY_COMPARE(state->unseenNotifications(), 3);
        }
        // Drops the sign-in and count requests so the later request checks see only what the test
        // itself causes.
        server.clearRequests();
    }

    // The notification requests, in the order they came: method and target.
    QList<QByteArray> notificationRequests() const {
        QList<QByteArray> lines;
        for (const RecordedRequest& r : server.requests()) {
            // Keeps only the notification endpoints; each line is method, target with its query,
            // and the Authorization value or nothing, e.g. "GET /notifications/mine?take=20 Bearer
            // a1".
            if (r.path().startsWith("/notifications/mine")) {
                lines.append(r.method + ' ' + r.target + ' ' +
                             r.header("Authorization").value_or(""));
            }
        }
        return lines;
    }
};

QList<bool> seenFlags(const RecordListModel& items) {
    QList<bool> flags;
    for (int row = 0; row < items.count(); ++row) {
        flags.append(items.at<AppNotification>(row).seen);
    }
    return flags;
}

}  // namespace

class TstNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list comes back in order with the seen flags of the moment it was read; only then
    // is everything marked seen, and the badge's count goes.
    void loadThenMarkSeen() {
        Fixture f;
        NotificationsModel model(*f.state);
        const QVariant data = korvane::test::waitFor(model.source()->start());
        // The load resolves to the model's own items list object.
        QCOMPARE(data.value<QObject*>(), model.items());
        QCOMPARE(model.items()->count(), 5);
        QCOMPARE(model.items()->at<AppNotification>(0).title, u"t1"_s);
        QCOMPARE(model.items()->at<AppNotification>(4).title, u"t5"_s);
        // The flags are those of the answer: the two items with a null seenAt are unseen, the rest
        // seen.
        QCOMPARE(seenFlags(*model.items()), (QList<bool>{false, false, true, true, true}));
        // Polled, since the count only drops once the mark-seen POST has been sent and answered.
        QTRY_COMPARE(f.state->unseenNotifications(), 0);
        QCOMPARE(f.notificationRequests(),
                 (QList<QByteArray>{"GET /notifications/mine?take=20 Bearer a1",
                                    "POST /notifications/mine/seen Bearer a1"}));
    }

    // A refused marking is ignored: the list shows, the count stays until the next poll.
    void failedMarkingKeepsTheCount() {
        Fixture f;
        // Replaces the Fixture's mark-seen route after construction, so only the marking fails and
        // the load still succeeds.
        f.server.route("POST", "/notifications/mine/seen", FakeReply::json(500, "{}"));
        NotificationsModel model(*f.state);
        korvane::test::waitFor(model.source()->start());
        QCOMPARE(model.items()->count(), 5);
        // Both the GET and the failed POST must be recorded and answered before the unchanged
        // count is checked.
        QTRY_COMPARE(f.notificationRequests().size(), 2);
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.state->unseenNotifications(), 3);
    }

    // Items that arrive once their panel is closing, or gone, were never shown: nothing is
    // marked seen and the badge keeps its count.
    void closedBeforeItemsArriveMarksNothing_data() {
        // True destroys the model while it loads; false only closes it.
        QTest::addColumn<bool>("gone");
        QTest::newRow("closing") << false;
        QTest::newRow("gone") << true;
    }
    void closedBeforeItemsArriveMarksNothing() {
        QFETCH(bool, gone);
        Fixture f;
        auto model = std::make_unique<NotificationsModel>(*f.state);
        // The load is started before closing or destroying, so its answer arrives at a model that
        // is already closing or gone.
        QCoro::Task<QVariant> loading = model->source()->start();
        if (gone) {
            model.reset();
        } else {
            model->close();
        }
        korvane::test::waitFor(std::move(loading));
        // Remaining HTTP requests are finished before the check, so any mark-seen request the late
        // answer could start would be recorded.
        finishOpenRequests(f.http);
        QCOMPARE(f.notificationRequests(),
                 QList<QByteArray>{"GET /notifications/mine?take=20 Bearer a1"});
        QCOMPARE(f.state->unseenNotifications(), 3);
    }

    // A failed load marks nothing.
    void failedLoadMarksNothing() {
        Fixture f;
        // The answer's message field, "X", is expected to come back as the ApiException's message.
        f.server.route("GET", "/notifications/mine", FakeReply::json(500, R"({"message":"X"})"));
        NotificationsModel model(*f.state);
        try {
            korvane::test::waitFor(model.source()->start());
            QFAIL("the load should fail");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), u"X"_s);
        }
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.notificationRequests().size(), 1);
        QCOMPARE(f.state->unseenNotifications(), 3);
    }

    void noTokensNoRequest() {
        // Signed out, the load is expected to throw before anything reaches the server.
        Fixture f(false);
        NotificationsModel model(*f.state);
        QVERIFY_THROWS_EXCEPTION(std::exception, korvane::test::waitFor(model.source()->start()));
        QVERIFY(f.server.requests().isEmpty());
    }

    // The rows show case-insensitive matching ("REWARD", "Content") and rule order:
    // "friend_message" matches both friend and message and gets the friend icon; "system" and the
    // empty type both fall to the default bell icon.
    void iconForType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::newRow("friend request") << u"FRIEND_REQUEST"_s << u"person_add_alt_1_rounded"_s;
        QTest::newRow("first rule wins") << u"friend_message"_s << u"person_add_alt_1_rounded"_s;
        QTest::newRow("chat") << u"chat"_s << u"chat_bubble_rounded"_s;
        QTest::newRow("message") << u"new_message"_s << u"chat_bubble_rounded"_s;
        QTest::newRow("call") << u"missed_call"_s << u"call_rounded"_s;
        QTest::newRow("article") << u"article_new"_s << u"article_rounded"_s;
        QTest::newRow("content") << u"Content"_s << u"article_rounded"_s;
        QTest::newRow("invite") << u"lobby_invite"_s << u"sports_esports_rounded"_s;
        QTest::newRow("mission") << u"mission_done"_s << u"emoji_events_rounded"_s;
        QTest::newRow("reward") << u"REWARD"_s << u"emoji_events_rounded"_s;
        QTest::newRow("system") << u"system"_s << u"notifications_rounded"_s;
        QTest::newRow("empty") << QString() << u"notifications_rounded"_s;
    }

    void iconForType() {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QCOMPARE(korvane::iconForType(type), icon);
    }

    void entranceLengthens() {
        // From index 0 to 19 the duration grows by 1330, an average of 70 per index.
        QCOMPARE(NotificationsModel::entranceDuration(0), 380);
        QCOMPARE(NotificationsModel::entranceDuration(19), 1710);
    }
};

QTEST_GUILESS_MAIN(TstNotifications)
#include "tst_notifications.moc"
