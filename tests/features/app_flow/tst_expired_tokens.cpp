/*
 * Runs the whole app through the fixture against a scripted platform whose tokens can be expired
 * mid-session, and checks three signed-in actions: loading a dashboard card, saving the profile
 * and polling the unseen count. ExpiringPlatform answers every request the fake server receives.
 * The test boots to Home and waits until the first loads are answered with valid tokens. It then
 * marks the platform expired and runs one action. Afterwards it counts renewal calls and collects
 * the bearer of each copy of the action's own request, expecting exactly one renewal followed
 * either by a retry with the new bearer or by a return to sign-in.
 */
#include <QPointer>
#include <QTest>

#include <wait_for.h>

#include <memory>

#include "app_flow_fixture.h"
#include "core/api/api_exception.h"
#include "features/dashboard/dashboard_model.h"
#include "features/profile/edit_tab_model.h"
#include "features/profile/profile_page_model.h"
#include "features/shell/shell_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using Stage = AppFlowModel::Stage;

namespace {

// Toast text the profile case takes as proof that the save went through.
const QString kSaved = u"پروفایل ذخیره شد"_s;

// A platform whose tokens expire on demand: once expired, every bearer is refused with 401
// until a renewal issues the next pair (a2/r2 at the boot, then a3/r3, ...), unless renewals
// are refused.
struct ExpiringPlatform {
    // Only "Bearer a" followed by this number is accepted, so an older token is refused even when
    // expired is false.
    int issued = 1;
    // Set by the test and cleared only by a granted renewal.
    bool expired = false;
    // While true, the refresh answers 401 and leaves expired set, so every later bearer keeps
    // failing.
    bool renewalRefused = false;
    // The test raises this from 3 to 4, so a poll answered after expiry can be told apart from the
    // one answered at boot.
    int unseen = 3;

    FakeReply answer(const RecordedRequest& request) {
        // The refresh path is handled before any bearer check, so a renewal works while expired
        // and needs no Authorization header.
        if (request.path() == "/auth/refresh") {
            if (renewalRefused) {
                return FakeReply::json(401, R"({"message":"refused"})");
            }
            expired = false;
            const QByteArray n = QByteArray::number(++issued);
            return FakeReply::json(
                200, "{\"accessToken\":\"a" + n + "\",\"refreshToken\":\"r" + n + "\"}");
        }
        // A request without an Authorization header skips the check; only requests that carry a
        // bearer can be refused.
        const std::optional<QByteArray> bearer = request.header("Authorization");
        if (bearer && (expired || *bearer != "Bearer a" + QByteArray::number(issued))) {
            return FakeReply::json(401, R"({"message":"expired"})");
        }
        // Routes match on "METHOD path", for example "PATCH /profile/me"; anything unmatched gets
        // 404.
        const QByteArray line = request.method + ' ' + request.path();
        if (line == "GET /profile/me" || line == "PATCH /profile/me") {
            return FakeReply::json(200, R"({"username":"sara"})");
        }
        if (line == "GET /friends") {
            return FakeReply::json(200, R"([{"id":"u2","username":"bita"}])");
        }
        if (line == "GET /wallet/me") {
            return FakeReply::json(200, R"({"balance":5})");
        }
        if (line == "GET /score/me") {
            return FakeReply::json(200, R"({"totalPoints":10})");
        }
        if (line == "GET /notifications/mine/unseen-count") {
            return FakeReply::json(200, "{\"count\":" + QByteArray::number(unseen) + "}");
        }
        if (line == "GET /score/me/history") {
            return FakeReply::json(200, R"({"history":[]})");
        }
        return FakeReply::json(404, "{}");
    }
};

// Maps an ApiException from the awaited load to false, so the dashboard case gets an outcome
// instead of an escaping exception; other exception types still propagate.
QCoro::Task<bool> succeeds(QCoro::Task<QVariant> load) {
    try {
        co_await std::move(load);
    } catch (const ApiException&) {
        co_return false;
    }
    co_return true;
}

}  // namespace

// The tokens expire while the user is signed in: each signed-in request renews them once and is
// sent again; when the renewal is refused, the user is back on the sign-in screen.
class TstExpiredTokens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void expiredTokensAreRenewed_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("renewalRefused");
        // Each action runs twice, once with the renewal granted and once refused; the request
        // column is the "METHOD path" line whose bearers are collected afterwards.
        for (const bool refused : {false, true}) {
            const char* outcome = refused ? ", renewal refused" : "";
            QTest::addRow("dashboard card%s", outcome)
                << u"dashboard"_s << QByteArray("GET /score/me/history") << refused;
            QTest::addRow("profile save%s", outcome)
                << u"profile"_s << QByteArray("PATCH /profile/me") << refused;
            QTest::addRow("unseen-count poll%s", outcome)
                << u"poll"_s << QByteArray("GET /notifications/mine/unseen-count") << refused;
        }
    }

    void expiredTokensAreRenewed() {
        QFETCH(QString, action);
        QFETCH(QByteArray, request);
        QFETCH(bool, renewalRefused);
        Fixture f(true, Refresh::good);
        ExpiringPlatform platform;
        // Fixed routes are dropped so every request reaches platform.answer.
        f.server.clearRoutes();
        f.server.setHandler([&platform](const RecordedRequest& r) { return platform.answer(r); });
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Home);
        auto* shell = qobject_cast<ShellModel*>(f.flow->stageModel());
        QVERIFY(shell);
        AppState* summary = shell->appState();
        // What the shell and the page load first is answered before the tokens expire.
        QTRY_VERIFY(summary->score() && summary->tokenBalance() &&
                    summary->unseenNotifications() == 3);
        // QPointer, so a page the shell destroys reads as null instead of dangling.
        QPointer<ProfilePageModel> profile;
        if (action == u"profile") {
            shell->select(1);
            profile = qobject_cast<ProfilePageModel*>(shell->pageModel());
            QVERIFY(profile);
            // Waiting for the friend list means the profile page's own loads are done before the
            // tokens expire.
            QTRY_COMPARE(profile->friendCount(), 1);
        }
        // In the profile case the current page is the profile page, so this cast gives null; it is
        // used only in the dashboard case.
        const QPointer<DashboardModel> dashboard =
            qobject_cast<DashboardModel*>(shell->pageModel());
        // Cleared before expiry, so the counting loop sees only requests made after it.
        f.server.clearRequests();
        platform.expired = true;
        platform.renewalRefused = renewalRefused;
        platform.unseen = 4;

        bool succeeded = false;
        if (action == u"dashboard") {
            QVERIFY(dashboard);
            std::unique_ptr<ScoreHistoryModel> card(dashboard->createScoreHistory(nullptr));
            succeeded = korvane::test::waitFor(succeeds(card->source()->start()));
        } else if (action == u"profile") {
            EditTabModel tab;
            tab.setPage(profile);
            tab.setName(u"Sara"_s);
            // The save is judged by the toast it shows, not by anything the task returns.
            korvane::test::waitFor(tab.saveTask());
            succeeded = std::any_of(f.toasts.shown.begin(), f.toasts.shown.end(),
                                    [](const auto& toast) { return toast.message == kSaved; });
        } else {
            korvane::test::waitFor(summary->refreshUnseen());
            // Only an answer received after expiry can carry the new count of 4.
            succeeded = summary->unseenNotifications() == 4;
        }

        QList<QByteArray> sent;
        qsizetype renewals = 0;
        for (const RecordedRequest& r : f.server.requests()) {
            renewals += r.path() == "/auth/refresh" ? 1 : 0;
            if (r.method + ' ' + r.path() == request) {
                sent.append(r.header("Authorization").value_or(QByteArray()));
            }
        }
        // Exactly one renewal in both cases: granted once and the request repeated, or refused
        // once with no further attempt.
        QCOMPARE(renewals, 1);
        if (renewalRefused) {
            QVERIFY(!succeeded);
            // A refused renewal means the a2 request is not sent again; the move back to Auth is
            // asynchronous, hence QTRY, and the session holds no tokens.
            QCOMPARE(sent, QList<QByteArray>{"Bearer a2"});
            QTRY_COMPARE(f.flow->stage(), Stage::Auth);
            QVERIFY(!f.session->tokens());
        } else {
            QVERIFY(succeeded);
            // The first attempt with a2 gets 401, the renewal issues a3, and the same request goes
            // again with it.
            QCOMPARE(sent, (QList<QByteArray>{"Bearer a2", "Bearer a3"}));
            QCOMPARE(f.flow->stage(), Stage::Home);
        }
    }
};

QTEST_GUILESS_MAIN(TstExpiredTokens)
#include "tst_expired_tokens.moc"
