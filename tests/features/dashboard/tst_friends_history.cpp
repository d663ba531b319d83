/*
 * Tests the friends and score-history cards against the fixture's fake server. Each test sets its
 * routes, builds a card model on the fixture's page, and waits until the panel from the card's
 * source reports Loaded or Failed before it reads the view map or error. The pure view functions
 * friendShownName and scoreHistoryView are called directly on hand-built input. The
 * request-answering test swaps in one catch-all delayed reply after the lists load and clears the
 * log, so the recorded requests hold only the action's POST.
 */
#include <QTest>

#include "dashboard_fixture.h"
#include "features/dashboard/friends_card_model.h"
#include "features/dashboard/score_history_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds a JSON array of `count` friends named u0, u1 and so on. The comma goes before every
// element but the first, so a count of 0 gives an empty array.
QByteArray friendsList(int count) {
    QByteArray list = "[";
    for (int i = 0; i < count; ++i) {
        list +=
            QByteArray(i > 0 ? "," : "") + R"({"username":"u)" + QByteArray::number(i) + R"("})";
    }
    return list + "]";
}

// Builds `count` incoming requests with ids r0, r1 and so on. Each display name is a fixed word
// followed by the index, and a count of 0 gives an empty array.
QByteArray requestList(int count) {
    QByteArray list = "[";
    for (int i = 0; i < count; ++i) {
        list += QByteArray(i > 0 ? "," : "") + R"({"id":"r)" + QByteArray::number(i) +
                R"(","fromUser":{"displayName":"کاربر )" + QByteArray::number(i) + R"("}})";
    }
    return list + "]";
}

// One request whose id holds slashes and dots and whose sender has no name. It shows that the id
// is percent-encoded into a single path segment and that the toast falls back to the default name.
const QByteArray kNameless = R"([{"id":"a/../b","fromUser":{}}])";

}  // namespace

class FriendsHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lists are capped: 20 friends and 6 requests give 14 chips and 4 rows. The headings still
    // carry the full counts in Persian digits, an empty list leaves its heading empty, and only
    // the row with neither list gets the empty text.
    void friendsView_data() {
        QTest::addColumn<int>("friends");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("requestsHeading");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("friendsHeading");
        QTest::addColumn<int>("chips");
        QTest::addColumn<QString>("emptyText");
        QTest::newRow("many of both") << 20 << 6 << u"درخواست‌های دوستی (۶)"_s
                                      << 4 << u"دوستان تو (۲۰)"_s << 14 << QString();
        QTest::newRow("requests only") << 0 << 2 << u"درخواست‌های دوستی (۲)"_s
                                       << 2 << QString() << 0 << QString();
        QTest::newRow("nothing") << 0 << 0 << QString() << 0 << QString() << 0
                                 << u"هنوز دوستی نداری. از سایت دوستانت را پیدا کن."_s;
    }

    void friendsView() {
        QFETCH(int, friends);
        QFETCH(int, requests);
        DashboardFixture f;
        f.server.route("GET", "/friends", FakeReply::json(200, friendsList(friends)));
        f.server.route("GET", "/friends/requests/incoming",
                       FakeReply::json(200, requestList(requests)));
        FriendsCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        const QVariantMap view = panel->data().toMap();
        QFETCH(QString, requestsHeading);
        QFETCH(int, rows);
        QFETCH(QString, friendsHeading);
        QFETCH(int, chips);
        QFETCH(QString, emptyText);
        QCOMPARE(view[u"requestsHeading"_s].toString(), requestsHeading);
        QCOMPARE(view[u"requests"_s].toList().size(), rows);
        QCOMPARE(view[u"friendsHeading"_s].toString(), friendsHeading);
        QCOMPARE(view[u"friends"_s].toList().size(), chips);
        QCOMPARE(view[u"emptyText"_s].toString(), emptyText);
    }

    // A display name wins over the username, and with neither the fixed default word from the
    // nameless case is shown.
    void shownName() {
        QCOMPARE(friendShownName({}), u"کاربر"_s);
        QCOMPARE(friendShownName({.username = u"ali"_s}), u"ali"_s);
        QCOMPARE(friendShownName({.username = u"ali"_s, .displayName = u"علی"_s}), u"علی"_s);
    }

    // Either list failing fails the whole panel. A 500 passes the server's message through, while
    // a 200 carrying an object where an array is expected gives the generic load-failure text.
    void loadFailsWithEitherList_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("requests refused")
            << QByteArray("/friends/requests/incoming") << 500 << u"خطای سرور"_s;
        QTest::newRow("friends answered wrongly")
            << QByteArray("/friends") << 200 << u"بارگذاری ناموفق بود"_s;
    }

    void loadFailsWithEitherList() {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QString, error);
        DashboardFixture f;
        f.server.route("GET", "/friends", FakeReply::json(200, "[]"));
        f.server.route("GET", "/friends/requests/incoming", FakeReply::json(200, "[]"));
        f.server.route("GET", path,
                       FakeReply::json(status, status == 200 ? QByteArray("{}")
                                                             : R"({"message":"خطای سرور"})"));
        FriendsCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Failed);
        QCOMPARE(panel->errorMessage(), error);
    }

    // A successful accept or reject moves friendsKey, but only an accept shows a toast. A 409
    // shows the server's message as an error toast and leaves the key at 0.
    void answerRequest_data() {
        QTest::addColumn<bool>("accepting");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("toast");  // empty: none
        QTest::addColumn<bool>("changed");
        QTest::newRow("accepted") << true << 200
                                  << QByteArray("/friends/requests/a%2F..%2Fb/accept")
                                  << u"کاربر حالا دوست توست"_s << true;
        QTest::newRow("rejected") << false << 200
                                  << QByteArray("/friends/requests/a%2F..%2Fb/reject") << QString()
                                  << true;
        QTest::newRow("accept refused")
            << true << 409 << QByteArray("/friends/requests/a%2F..%2Fb/accept")
            << u"قبلا دوست شده‌اید"_s << false;
    }

    void answerRequest() {
        QFETCH(bool, accepting);
        QFETCH(int, status);
        QFETCH(QByteArray, target);
        QFETCH(QString, toast);
        QFETCH(bool, changed);
        DashboardFixture f;
        f.server.route("GET", "/friends", FakeReply::json(200, "[]"));
        f.server.route("GET", "/friends/requests/incoming", FakeReply::json(200, kNameless));
        FriendsCardModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        FakeReply reply =
            FakeReply::json(status, R"({"message":"قبلا دوست شده‌اید"})");
        reply.delay = 50ms;
        // From here every request gets this reply whatever its path. The 50 ms delay keeps the
        // first action pending while the second is tried.
        f.server.setHandler([reply](const RecordedRequest&) { return reply; });
        f.server.clearRequests();

        auto running = accepting ? card.acceptTask(u"a/../b"_s) : card.rejectTask(u"a/../b"_s);
        // The id is marked busy as soon as the task starts, before any reply arrives.
        QCOMPARE(card.busyIds(), QStringList{u"a/../b"_s});
        // The row runs one action at a time.
        test::waitFor(card.rejectTask(u"a/../b"_s));
        test::waitFor(std::move(running));

        // Exactly one POST is recorded, so the reject tried while the row was busy sent nothing.
        QCOMPARE(f.sent(), QList<QByteArray>{"POST " + target});
        // The expected toast follows the status: success with the add-person icon on 200, error
        // with no icon otherwise.
        const ToastKind kind = status == 200 ? ToastKind::success : ToastKind::error;
        const QString icon = status == 200 ? u"person_add_alt_1_rounded"_s : QString();
        const QList<ShownToast> toasts =
            toast.isEmpty() ? QList<ShownToast>() : QList<ShownToast>{{toast, kind, icon}};
        QCOMPARE(f.shown(), toasts);
        QCOMPARE(f.page->friendsKey(), changed ? 1 : 0);
        QVERIFY(card.busyIds().isEmpty());
    }

    // Zero counts as positive and gets a plus sign, and a loss uses the minus sign U+2212 rather
    // than a hyphen. A note replaces the reason's title, and an unknown reason shows its own text
    // with underscores turned to spaces.
    void scoreRows_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("positive");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("title");
        QTest::newRow("zero") << QByteArray(R"({"amount":0,"reason":"daily_login"})") << true
                              << u"+۰"_s << u"حضور روزانه"_s;
        QTest::newRow("loss") << QByteArray(R"({"amount":-15,"reason":"purchase"})") << false
                              << u"\u2212۱۵"_s << u"خرید"_s;
        QTest::newRow("note over reason")
            << QByteArray(R"({"amount":100,"reason":"referral","note":"دعوت سارا"})") << true
            << u"+۱۰۰"_s << u"دعوت سارا"_s;
        QTest::newRow("unknown reason") << QByteArray(R"({"amount":5,"reason":"weekly_bonus"})")
                                        << true << u"+۵"_s << u"weekly bonus"_s;
    }

    void scoreRows() {
        QFETCH(QByteArray, entry);
        const QVariantMap view = scoreHistoryView(
            {ScoreEntry::fromJson(nlohmann::json::parse(entry))}, QDateTime::currentDateTime());
        const QVariantMap row = view[u"rows"_s].toList().at(0).toMap();
        QFETCH(bool, positive);
        QFETCH(QString, amount);
        QFETCH(QString, title);
        QCOMPARE(row[u"positive"_s].toBool(), positive);
        QCOMPARE(row[u"amountText"_s].toString(), amount);
        QCOMPARE(row[u"title"_s].toString(), title);
    }

    // Ten entries with amounts 0 to 9 are served. The last of the six kept rows reads +5, so the
    // first six in server order are the ones kept.
    void historyShowsTheFirstSix() {
        DashboardFixture f;
        QByteArray lines;
        for (int i = 0; i < 10; ++i) {
            lines += QByteArray(i > 0 ? "," : "") + R"({"amount":)" + QByteArray::number(i) + "}";
        }
        f.server.route("GET", "/score/me/history",
                       FakeReply::json(200, R"({"history":[)" + lines + "]}"));
        ScoreHistoryModel card(f.page.get());
        auto panel = DashboardFixture::panel(card.source());
        QTRY_COMPARE(panel->phase(), AsyncLoader::Loaded);
        const QVariantList rows = panel->data().toMap()[u"rows"_s].toList();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.last().toMap()[u"amountText"_s].toString(), u"+۵"_s);
    }
};

QTEST_GUILESS_MAIN(FriendsHistoryTest)
#include "tst_friends_history.moc"
