/*
 * Exercises the profile page's accounts and privacy tabs, and the pure helpers that build
 * visibility labels, ledger and history rows, wallet views and security items, against the fake
 * server of ProfileFixture. Each tab test builds a TabFixture, attaches a tab with setPage and
 * drives it. It then compares the fixture's recorded requests, toasts and summary refresh count.
 * The held profile also answers every reload of /profile/me, so a tab that reloads sees the same
 * data unless a test routes a new answer. Traffic the page sends on its own, to /friends and
 * /follow/ paths, is left out of sent() so that only the tab's own requests are compared.
 */
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <limits>

#include "core/records/score_records.h"
#include "features/profile/accounts_tab_model.h"
#include "features/profile/points_tab_model.h"
#include "features/profile/privacy_tab_model.h"
#include "features/profile/profile_texts.h"
#include "features/profile/security_tab_model.h"
#include "profile_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Success toast text that every accepted privacy change is expected to show, always paired with
// the lock icon.
const QString kPrivacySaved = u"تنظیم حریم خصوصی ذخیره شد"_s;
// Default held profile: its game account id holds a slash, so removals can check path encoding,
// and its social account's platform is not among the known choices.
const QByteArray kLinked =
    R"({"username":"ali","gameAccounts":[{"id":"g/1","platform":"steam","handle":"ali_s"}],
        "socialAccounts":[{"id":"s1","platform":"myspace","handle":"ali_m"}]})";

// A malformed literal makes nlohmann::json::parse throw, failing the test at construction.
UserProfile profileFrom(const QByteArray& json) {
    return UserProfile::fromJson(nlohmann::json::parse(json));
}

// A page over a held profile, its reload answered from `answer`.
struct TabFixture : ProfileFixture {
    // Built from the base fixture's services; members initialise after the base, so services() is
    // ready here.
    ProfilePageModel page{services()};

    // Routes the reload to the same JSON the fixture holds; a later route for the same method and
    // path replaces it, as add() does.
    explicit TabFixture(const QByteArray& held = kLinked) : ProfileFixture(profileFrom(held)) {
        server.route("GET", "/profile/me", FakeReply::json(200, held));
    }

    // Each line is "METHOD target body", so a bodiless request ends in a space, which is why
    // expected reload lines read "GET /profile/me ".
    QList<QByteArray> sent() const {
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            if (request.path() != "/friends" && !request.path().startsWith("/follow/")) {
                lines.append(request.method + ' ' + request.target + ' ' + request.body);
            }
        }
        return lines;
    }
};

}  // namespace

class ProfileSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // setGames(false) is called before setPage so that the social tab reads the social list and
    // defaults from the start; the unknown platform row falls back to its raw id as label and to
    // the generic link icon.
    void accountTabs() {
        TabFixture f;
        AccountsTabModel games;
        games.setPage(&f.page);
        AccountsTabModel social;
        social.setGames(false);
        social.setPage(&f.page);
        QCOMPARE(games.platform(), u"steam"_s);
        QCOMPARE(social.platform(), u"instagram"_s);
        QCOMPARE(games.caption(), u"پلتفرم"_s);
        QCOMPARE(social.handleLabel(), u"نام کاربری یا شناسه"_s);
        QCOMPARE(games.choices().size(), 5);
        QCOMPARE(social.choices().size(), 8);
        const QVariantMap unknown = social.accounts().value(0).toMap();
        QCOMPARE(unknown.value(u"label"_s).toString(), u"myspace"_s);
        QCOMPARE(unknown.value(u"icon"_s).toString(), u"link_rounded"_s);
    }

    // An add sends the trimmed handle, empties the field, waits for the page's reload and then
    // says so; a blank handle sends nothing; a second add while one runs sends nothing.
    void add() {
        TabFixture f;
        FakeReply added = FakeReply::json(201, R"({"id":"g2","platform":"xbox","handle":"bob"})");
        added.delay = 100ms;
        f.server.route("POST", "/profile/me/game-accounts", added);
        f.server.route("GET", "/profile/me",
                       FakeReply::json(200, R"({"username":"ali","gameAccounts":[
                           {"id":"g2","platform":"xbox","handle":"bob"}]})"));
        AccountsTabModel tab;
        tab.setPage(&f.page);

        // A whitespace-only handle is refused before any request, with an error toast that carries
        // no icon.
        tab.setHandle(u"   "_s);
        test::waitFor(tab.addTask());
        QVERIFY(f.sent().isEmpty());
        QCOMPARE(f.toasts,
                 (QList<Toasted>{{u"شناسه\u200Cی حساب را بنویس"_s, ToastKind::error, QString()}}));
        f.toasts.clear();

        // The body carries the trimmed handle "bob" and the chosen platform.
        tab.setPlatform(u"xbox"_s);
        tab.setHandle(u"  bob "_s);
        // The 100 ms delay keeps this add running, so busy() is true and the next add finds the
        // tab busy.
        auto first = tab.addTask();
        QVERIFY(tab.busy());
        // This add returns at once without sending, so only one POST is recorded.
        test::waitFor(tab.addTask());
        test::waitFor(std::move(first));
        // The POST is followed by the page's reload; the success toast comes after that reload, so
        // accounts() already holds the single reloaded row.
        QCOMPARE(f.sent(),
                 (QList<QByteArray>{
                     R"(POST /profile/me/game-accounts {"platform":"xbox","handle":"bob"})",
                     "GET /profile/me "}));
        QVERIFY(tab.handle().isEmpty());
        QVERIFY(!tab.busy());
        QCOMPARE(tab.accounts().size(), 1);
        QCOMPARE(f.toasts, (QList<Toasted>{{u"حساب اضافه شد"_s, ToastKind::success, QString()}}));
    }

    // A 409 refusal's message is toasted verbatim and no reload follows, while the handle stays in
    // the field for another try.
    void refusedAddKeepsHandle() {
        TabFixture f;
        f.server.route("POST", "/profile/me/social-accounts",
                       FakeReply::json(409, R"({"message":"این حساب قبلا اضافه شده است"})"));
        AccountsTabModel tab;
        tab.setGames(false);
        tab.setPage(&f.page);
        tab.setHandle(u"ali"_s);
        test::waitFor(tab.addTask());
        QCOMPARE(
            f.sent(),
            (QList<QByteArray>{
                R"(POST /profile/me/social-accounts {"platform":"instagram","handle":"ali"})"}));
        QCOMPARE(tab.handle(), u"ali"_s);
        QVERIFY(!tab.busy());
        QCOMPARE(f.toasts,
                 (QList<Toasted>{{u"این حساب قبلا اضافه شده است"_s, ToastKind::error, QString()}}));
    }

    // The id goes into the path as one encoded segment; the page reloads and nothing is toasted;
    // a refused removal is toasted.
    void remove_data() {
        // status picks the reply, sent lists the expected traffic and toasts counts the expected
        // toasts.
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<int>("toasts");

        // On success the reply's message is ignored and the page reloads without a toast.
        QTest::newRow("removed") << 200
                                 << QList<QByteArray>{"DELETE /profile/me/game-accounts/g%2F1 ",
                                                      "GET /profile/me "}
                                 << 0;
        // A refusal sends no reload and toasts once.
        QTest::newRow("refused") << 404
                                 << QList<QByteArray>{"DELETE /profile/me/game-accounts/g%2F1 "}
                                 << 1;
    }

    void remove() {
        QFETCH(int, status);
        TabFixture f;
        FakeReply answer = FakeReply::json(status, R"({"message":"حساب پیدا نشد"})");
        answer.delay = 50ms;
        // The route matches only the percent-encoded form of "g/1", so an id sent with a raw slash
        // would not reach this reply.
        f.server.route("DELETE", "/profile/me/game-accounts/g%2F1", answer);
        AccountsTabModel tab;
        tab.setPage(&f.page);
        // The id enters removingIds as soon as the removal starts; the 50 ms delay makes that
        // visible before the reply arrives.
        auto running = tab.removeTask(u"g/1"_s);
        QCOMPARE(tab.removingIds(), QStringList{u"g/1"_s});
        test::waitFor(std::move(running));
        // The id leaves removingIds whether the removal succeeded or was refused.
        QVERIFY(tab.removingIds().isEmpty());
        QTEST(f.sent(), "sent");
        QTEST(int(f.toasts.size()), "toasts");
    }

    // A second tap on a row being removed sends nothing; each row is busy until its own
    // removal ends, whichever ends first.
    void removalsPerRow() {
        // Two rows, so that one stalled removal can be checked not to hold the other row busy.
        TabFixture f(R"({"username":"ali","gameAccounts":[
            {"id":"g/1","platform":"steam","handle":"a"},{"id":"g2","platform":"epic","handle":"b"}]})");
        f.server.route("DELETE", "/profile/me/game-accounts/g%2F1", FakeReply::json(200, "{}"));
        // neverAnswer keeps g2's removal open until the fixture's open requests are finished.
        FakeReply stalled;
        stalled.fault = FakeReply::Fault::neverAnswer;
        f.server.route("DELETE", "/profile/me/game-accounts/g2", stalled);
        AccountsTabModel tab;
        tab.setPage(&f.page);

        auto slow = tab.removeTask(u"g2"_s);
        auto first = tab.removeTask(u"g/1"_s);
        auto second = tab.removeTask(u"g/1"_s);
        // Ids are listed in the order their removals started, and the repeated tap on g/1 adds no
        // duplicate.
        QCOMPARE(tab.removingIds(), (QStringList{u"g2"_s, u"g/1"_s}));
        // The repeated tap sent nothing, so it finishes at once.
        test::waitFor(std::move(second));
        test::waitFor(std::move(first));
        QCOMPARE(tab.removingIds(), QStringList{u"g2"_s});
        // Sorted because the order in which the two deletes and the reload reach the server is not
        // fixed.
        const auto sorted = [&f] {
            QList<QByteArray> lines = f.sent();
            std::sort(lines.begin(), lines.end());
            return lines;
        };
        // QTRY because requests reach the fake server asynchronously; the single reload comes from
        // g/1's finished removal.
        QTRY_COMPARE(sorted(), (QList<QByteArray>{"DELETE /profile/me/game-accounts/g%2F1 ",
                                                  "DELETE /profile/me/game-accounts/g2 ",
                                                  "GET /profile/me "}));
        QVERIFY(f.toasts.isEmpty());

        // Ends the stalled g2 request so that slow can finish and its row stops being busy.
        finishOpenRequests(f.http, 0);
        test::waitFor(std::move(slow));
        QVERIFY(tab.removingIds().isEmpty());
    }

    // Each choice sends only its own key, also when it is the one already chosen.
    void privacyChoice_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("online") << u"online"_s << QVariant(u"NOBODY"_s)
                                << QByteArray(R"({"onlineVisibility":"NOBODY"})");
        // The value already held is chosen again, yet a request is still sent.
        QTest::newRow("friends, same again") << u"friends"_s << QVariant(u"EVERYONE"_s)
                                             << QByteArray(R"({"friendsVisibility":"EVERYONE"})");
        QTest::newRow("location") << u"location"_s << QVariant(u"NOBODY"_s)
                                  << QByteArray(R"({"locationVisibility":"NOBODY"})");
        QTest::newRow("contacts") << u"contacts"_s << QVariant(true)
                                  << QByteArray(R"({"discoverableByContacts":true})");
    }

    // A profile with only a username gives the defaults checked below; every accepted choice
    // toasts once and refreshes the summary once.
    void privacyChoice() {
        QFETCH(QString, row);
        QFETCH(QVariant, value);
        TabFixture f(R"({"username":"ali"})");
        f.server.route("PATCH", "/profile/me", FakeReply::json(200, R"({"username":"ali"})"));
        PrivacyTabModel tab;
        tab.setPage(&f.page);
        QCOMPARE(tab.online(), u"EVERYONE"_s);
        QCOMPARE(tab.location(), u"FRIENDS"_s);
        QVERIFY(!tab.contacts());
        if (row == u"online") {
            tab.chooseOnline(value.toString());
        } else if (row == u"friends") {
            tab.chooseFriends(value.toString());
        } else if (row == u"location") {
            tab.chooseLocation(value.toString());
        } else {
            tab.chooseContacts(value.toBool());
        }
        // settled() finishes once every queued choice has been answered.
        test::waitFor(tab.settled());
        QFETCH(QByteArray, body);
        QCOMPARE(f.sent(), QList<QByteArray>{"PATCH /profile/me " + body});
        QCOMPARE(f.toasts,
                 (QList<Toasted>{{kPrivacySaved, ToastKind::success, u"lock_rounded"_s}}));
        QCOMPARE(f.summaryRefreshes, 1);
    }

    // Two quick toggles go out one after the other, in order, each with its own toast; a refused
    // one is toasted and the switch keeps the chosen value.
    void privacyToggles() {
        TabFixture f(R"({"username":"ali"})");
        int answered = 0;
        // A body containing "true" is accepted and any other body is refused with 400, each after
        // 60 ms.
        f.server.setHandler([&answered](const RecordedRequest& request) {
            ++answered;
            FakeReply reply = request.body.contains("true")
                                  ? FakeReply::json(200, R"({"discoverableByContacts":true})")
                                  : FakeReply::json(400, R"({"message":"مقدار نامعتبر است"})");
            reply.delay = 60ms;
            return reply;
        });
        PrivacyTabModel tab;
        tab.setPage(&f.page);
        tab.chooseContacts(true);
        tab.chooseContacts(false);
        // The switch shows the last choice at once, before either answer arrives.
        QVERIFY(!tab.contacts());
        // The second choice waits for the first's answer (60 ms away) before it is sent.
        QTRY_COMPARE(f.server.requests().size(), 1);
        test::waitFor(tab.settled());
        // requestLines() keeps every request in arrival order, so this also proves the order in
        // which the choices were sent.
        QCOMPARE(f.server.requestLines(),
                 (QList<QByteArray>{R"(PATCH /profile/me {"discoverableByContacts":true})",
                                    R"(PATCH /profile/me {"discoverableByContacts":false})"}));
        QCOMPARE(f.toasts, (QList<Toasted>{{kPrivacySaved, ToastKind::success, u"lock_rounded"_s},
                                           {u"مقدار نامعتبر است"_s, ToastKind::error, QString()}}));
        // The refused choice is not rolled back: the switch still shows false.
        QVERIFY(!tab.contacts());
        // Only the accepted change refreshes the summary.
        QCOMPARE(f.summaryRefreshes, 1);
    }

    // Choices queued behind a slow answer belong to the sign-in they were made in: once it has
    // ended and another account signed in, none of them reaches the platform, and the slow
    // answer's profile stays out of the new sign-in's session.
    void queuedPrivacyChoicesEndWithTheirSignIn() {
        TabFixture f(R"({"username":"ali"})");
        FakeReply slow = FakeReply::json(200, R"({"username":"ali","onlineVisibility":"NOBODY"})");
        // held keeps the reply back until release(), so the three later choices queue behind it.
        slow.held = true;
        f.server.route("PATCH", "/profile/me", slow);
        PrivacyTabModel tab;
        tab.setPage(&f.page);
        tab.chooseOnline(u"NOBODY"_s);
        // Waits until the first PATCH has really left before the others are queued.
        QTRY_COMPARE(f.server.requests().size(), 1);
        tab.chooseFriends(u"NOBODY"_s);
        tab.chooseLocation(u"NOBODY"_s);
        tab.chooseContacts(true);

        // The old sign-in ends and a new one with other tokens begins while the first answer is
        // still held.
        test::waitFor(f.session.signOut());
        test::waitFor(f.session.setTokens(TokenPair{u"b1"_s, u"s1"_s}, false));
        f.server.release();
        test::waitFor(tab.settled());

        QList<QByteArray> sent;
        for (const RecordedRequest& request : f.server.requests()) {
            // Requests without an Authorization header are recorded as "none".
            sent.append(request.header("Authorization").value_or("none") + ' ' + request.body);
        }
        // Only the first choice was ever sent, under the first sign-in's bearer token; the queued
        // choices were dropped.
        QCOMPARE(sent, QList<QByteArray>{R"(Bearer a1 {"onlineVisibility":"NOBODY"})"});
        // The held answer's profile is not applied to the new sign-in's session.
        QVERIFY(!f.session.profile());
    }

    // A change that fails without the platform's refusal (an answer of the wrong shape or
    // encoding) is toasted as well, and the choice after it is still sent.
    void privacyFailureOfAnyKind_data() {
        QTest::addColumn<QByteArray>("answer");
        // A JSON array where an object is expected.
        QTest::newRow("a list") << QByteArray("[]");
        // A JSON string holding a byte that is not valid UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("\"\xff\"");
    }

    void privacyFailureOfAnyKind() {
        QFETCH(QByteArray, answer);
        TabFixture f(R"({"username":"ali"})");
        // The handler captures answer by reference, which stays valid because the test waits for
        // settled() in this scope.
        f.server.setHandler([&answer](const RecordedRequest& request) {
            return request.body.contains("true")
                       ? FakeReply::json(200, answer)
                       : FakeReply::json(200, R"({"discoverableByContacts":false})");
        });
        PrivacyTabModel tab;
        tab.setPage(&f.page);
        tab.chooseContacts(true);
        tab.chooseContacts(false);
        test::waitFor(tab.settled());
        QCOMPARE(f.server.requestLines(),
                 (QList<QByteArray>{R"(PATCH /profile/me {"discoverableByContacts":true})",
                                    R"(PATCH /profile/me {"discoverableByContacts":false})"}));
        // The malformed answer gets the generic error toast with no icon, then the next choice
        // still succeeds with its own toast.
        QCOMPARE(f.toasts,
                 (QList<Toasted>{{u"خطایی رخ داد؛ دوباره تلاش کن"_s, ToastKind::error, QString()},
                                 {kPrivacySaved, ToastKind::success, u"lock_rounded"_s}}));
    }

    void visibilityLabels() {
        QCOMPARE(visibilityLabel(u"EVERYONE"_s), u"همه"_s);
        QCOMPARE(visibilityLabel(u"FRIENDS"_s), u"فقط دوستان"_s);
        QCOMPARE(visibilityLabel(u"NOBODY"_s), u"هیچ\u200Cکس"_s);
        // A value without a label is shown unchanged.
        QCOMPARE(visibilityLabel(u"CUSTOM"_s), u"CUSTOM"_s);
    }

    void ledgerRows_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gain");

        // Amounts use Persian digits; zero and positive amounts take a plus sign and count as
        // gains.
        QTest::newRow("gain") << qint64(1250) << u"+۱۲۵۰"_s << true;
        QTest::newRow("zero") << qint64(0) << u"+۰"_s << true;
        // Losses use U+2212, not an ASCII hyphen.
        QTest::newRow("loss") << qint64(-15) << u"\u2212۱۵"_s << false;
        // The smallest qint64 has no positive 64-bit counterpart, yet its full magnitude is
        // expected.
        QTest::newRow("smallest 64-bit")
            << std::numeric_limits<qint64>::min() << u"\u2212۹۲۲۳۳۷۲۰۳۶۸۵۴۷۷۵۸۰۸"_s << false;
    }

    void ledgerRows() {
        QFETCH(qint64, amount);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // An entry three days before now gives the same relative time text in every row.
        const QVariantMap row = ledgerRow(u"x"_s, now.addSecs(-3 * 86400), amount, now);
        QTEST(row.value(u"amount"_s).toString(), "text");
        QTEST(row.value(u"gain"_s).toBool(), "gain");
        QCOMPARE(row.value(u"time"_s).toString(), u"۳ روز پیش"_s);
    }

    // 30 entries give 25 history rows and 20 wallet rows; a note replaces the label in the
    // history only.
    void histories() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Default-constructed entries: only the first two get a reason, to check label lookup.
        QList<ScoreEntry> points(30);
        points[0].reason = u"daily_login"_s;
        points[1].reason = u"daily_login"_s;
        points[1].note = u"جایزه‌ی مسابقه"_s;
        const QVariantList history = historyRows(points, now);
        QCOMPARE(history.size(), 25);
        QCOMPARE(history.at(0).toMap().value(u"title"_s).toString(), u"حضور روزانه"_s);
        // The note on the second entry takes the place of its reason's label.
        QCOMPARE(history.at(1).toMap().value(u"title"_s).toString(),
                 u"جایزه‌ی مسابقه"_s);

        WalletData wallet;
        wallet.balance = 480;
        // 30 entries are cut to 20 wallet rows; the balance is passed through unchanged.
        wallet.entries.resize(30);
        wallet.entries[0].reason = u"mission"_s;
        const QVariantMap view = walletView(wallet, now);
        QCOMPARE(view.value(u"balance"_s).toLongLong(), 480);
        QCOMPARE(view.value(u"rows"_s).toList().size(), 20);
        QCOMPARE(view.value(u"rows"_s).toList().at(0).toMap().value(u"title"_s).toString(),
                 u"ماموریت"_s);
    }

    void security_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("pills");

        // With nothing set, phone and email show an em dash, the password shows its not-set text,
        // and each pill shows the not-registered text.
        QTest::newRow("nothing") << QByteArray("{}")
                                 << QStringList{u"\u2014"_s, u"\u2014"_s, u"تنظیم نشده"_s}
                                 << QStringList{u"ثبت نشده"_s, u"ثبت نشده"_s, u"ثبت نشده"_s};
        // The phone is shown in Persian digits, the email as given and the password as eight
        // bullets; the pills follow phoneVerified, emailVerified and hasPassword.
        QTest::newRow("everything")
            << QByteArray(R"({"phone":"09120000000","phoneVerified":true,
                                               "email":"a1@b.ir","emailVerified":false,
                                               "hasPassword":true})")
            << QStringList{u"۰۹۱۲۰۰۰۰۰۰۰"_s, u"a1@b.ir"_s,
                           u"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"_s}
            << QStringList{u"تأییدشده"_s, u"تأییدنشده"_s, u"تأییدشده"_s};
    }

    void security() {
        QFETCH(QByteArray, profile);
        QStringList values;
        QStringList pills;
        // securityItems yields phone, email and password in that order, matching the columns.
        for (const QVariant& item : securityItems(profileFrom(profile))) {
            values.append(item.toMap().value(u"value"_s).toString());
            pills.append(item.toMap().value(u"pill"_s).toString());
        }
        QTEST(values, "values");
        QTEST(pills, "pills");
    }

    void securitySettingsAddress() {
        TabFixture f;
        SecurityTabModel tab;
        tab.setPage(&f.page);
        tab.openSettings();
        // The page is not opened in the app: its website address for the security part of the edit
        // page is recorded in the fixture's opened list.
        QCOMPARE(f.opened, QList<QUrl>{QUrl(onWebsite(u"/profile/edit#security"_s))});
    }
};

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_GUILESS_MAIN(ProfileSettingsTest)
#include "tst_profile_settings.moc"
