#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <wait_for.h>

#include "app_flow_fixture.h"
#include "features/auth/auth_screen_model.h"
#include "features/dashboard/dashboard_model.h"
#include "features/library/library_entry.h"
#include "features/shell/shell_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Stage = AppFlowModel::Stage;

class TstAppFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bootDecides_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<Refresh>("refresh");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<bool>("tokensKept");
        const struct {
            const char* name;
            Refresh refresh;
            bool restored;
            bool tokensKept;
        } outcomes[] = {
            {"no stored token", Refresh::noToken, false, false},
            {"good", Refresh::good, true, true},
            {"good, profile fails", Refresh::goodProfileFails, true, true},
            {"401", Refresh::status401, false, false},
            {"403", Refresh::status403, false, false},
            {"500", Refresh::status500, false, true},
            {"refused", Refresh::refused, false, true},
            {"wrong shape", Refresh::wrongShape, false, true},
        };
        for (const auto& outcome : outcomes) {
            QTest::addRow("not chosen, %s", outcome.name)
                << false << outcome.refresh << Stage::Picker << outcome.tokensKept;
            QTest::addRow("chosen, %s", outcome.name)
                << true << outcome.refresh << (outcome.restored ? Stage::Home : Stage::Auth)
                << outcome.tokensKept;
        }
    }

    void bootDecides() {
        QFETCH(bool, chosen);
        QFETCH(Refresh, refresh);
        QFETCH(Stage, stage);
        QFETCH(bool, tokensKept);
        Fixture f(chosen, refresh);
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), stage);
        QCOMPARE(f.secrets.entries.contains(kRefreshKey), tokensKept);
        if (refresh == Refresh::noToken) {
            QVERIFY(f.server.requests().isEmpty());
        }
    }

    void bootRunsOnce() {
        Fixture f(true, Refresh::status500);
        f.flow->start();
        f.flow->start();
        QVERIFY(f.bootEnds());
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.server.requests().size(), 1);
    }

    // A theme confirmed while the boot waits (from the title bar's menu) skips the picker.
    void themeConfirmedDuringTheBootCounts() {
        Fixture f(false, Refresh::good);
        f.flow->start();
        f.theme->markChosen();
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Home);
    }

    void bootLastsAtLeastTheMinimum() {
        QCOMPARE(AppFlowModel::kMinimumBoot, 900ms);
        Fixture f(true, Refresh::good, AppFlowModel::kMinimumBoot);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(f.bootEnds());
        QVERIFY2(clock.elapsed() >= 895, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f.flow->stage(), Stage::Home);
    }

    // The minimum passes while the refresh runs: a refresh that ends after it ends the boot at
    // once, not a minimum later.
    void refreshPastTheMinimumEndsTheBoot() {
        Fixture f(true, Refresh::good, AppFlowModel::kMinimumBoot, true);
        f.flow->start();
        // Started after the flow's own, it ends after it.
        QTimer minimum;
        minimum.setTimerType(Qt::PreciseTimer);
        minimum.setSingleShot(true);
        minimum.start(AppFlowModel::kMinimumBoot);
        QVERIFY(QTest::qWaitFor([&] { return !minimum.isActive(); }, 30000));
        QCOMPARE(f.flow->stage(), Stage::Boot);
        QVERIFY(QTest::qWaitFor([&] { return !f.server.requests().isEmpty(); }, 30000));

        minimum.start();
        f.server.release();
        QVERIFY(QTest::qWaitFor([&] { return f.flow->stage() != Stage::Boot; }, 30000));
        QCOMPARE(f.flow->stage(), Stage::Home);
        QVERIFY(minimum.isActive());
    }

    void pickerContinues_data() {
        QTest::addColumn<Refresh>("refresh");
        QTest::addColumn<Stage>("stage");
        QTest::newRow("signed in") << Refresh::good << Stage::Home;
        QTest::newRow("not signed in") << Refresh::noToken << Stage::Auth;
        QTest::newRow("refresh refused") << Refresh::status401 << Stage::Auth;
    }

    void pickerContinues() {
        QFETCH(Refresh, refresh);
        QFETCH(Stage, stage);
        Fixture f(false, refresh);
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Picker);
        f.theme->markChosen();
        f.flow->pickerContinue();
        QCOMPARE(f.flow->stage(), stage);
    }

    // The shell is compiled ahead only once it is within reach: a session held, or the user at
    // the sign-in screen. Neither the picker nor the sign-in screen at rest needs it.
    void homeWithinReach_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<Refresh>("refresh");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<bool>("reach");
        QTest::newRow("picker, no session") << false << Refresh::noToken << Stage::Picker << false;
        QTest::newRow("picker, session held") << false << Refresh::good << Stage::Picker << true;
        QTest::newRow("sign-in screen") << true << Refresh::noToken << Stage::Auth << false;
        QTest::newRow("shell") << true << Refresh::good << Stage::Home << true;
    }

    void homeWithinReach() {
        QFETCH(bool, chosen);
        QFETCH(Refresh, refresh);
        QFETCH(Stage, stage);
        QFETCH(bool, reach);
        Fixture f(chosen, refresh);
        QSignalSpy came(f.flow.get(), &AppFlowModel::homeCameWithinReach);
        // During the boot the session is not known yet.
        QVERIFY(!f.flow->homeWithinReach());
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), stage);
        QCOMPARE(f.flow->homeWithinReach(), reach);
        // A session restored during the boot is told as it comes.
        QCOMPARE(!came.isEmpty(), refresh == Refresh::good);
        if (stage == Stage::Picker) {
            f.theme->markChosen();
            f.flow->pickerContinue();
        }
        if (f.flow->stage() == Stage::Auth) {
            QVERIFY(!f.flow->homeWithinReach());
            came.clear();
            qobject_cast<AuthScreenModel*>(f.flow->stageModel())->engage();
            QVERIFY(f.flow->homeWithinReach());
            QCOMPARE(came.size(), 1);
        } else {
            QVERIFY(f.flow->homeWithinReach());
        }
    }

    void signedInGoesHome() {
        Fixture f(true, Refresh::noToken);
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Auth);
        f.flow->signedIn();
        QCOMPARE(f.flow->stage(), Stage::Home);
    }

    // The shell's sign-out ends the session, then shows a fresh sign-in screen. The stage
    // machine disposes the shell at the switch (its poll stops at once) and deletes it only
    // once its view has faded out.
    void signOutEndsTheSessionThenShowsSignIn() {
        Fixture f(true, Refresh::good);
        f.flow->setPollInterval(30ms);
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Home);
        const QPointer<ShellModel> shell = qobject_cast<ShellModel*>(f.flow->stageModel());
        QVERIFY(shell);
        const auto unseenAsked = [&f] {
            return std::count_if(f.server.requests().begin(), f.server.requests().end(),
                                 [](const RecordedRequest& r) {
                                     return r.path() == "/notifications/mine/unseen-count";
                                 });
        };
        QTRY_VERIFY(unseenAsked() >= 3);
        shell->signOut();
        QTRY_COMPARE(f.flow->stage(), Stage::Auth);
        QVERIFY(!f.session->tokens());
        QVERIFY(f.secrets.entries.isEmpty());
        QVERIFY(qobject_cast<AuthScreenModel*>(f.flow->stageModel()));
        QVERIFY(shell);
        // A tick from before the switch may still be on its way; none follows it.
        QVERIFY(allAnswered(f.http));
        const qsizetype asked = f.server.requests().size();
        QTRY_VERIFY(shell == nullptr);
        QCOMPARE(f.server.requests().size(), asked);
    }

    // Signing out while a game is played: the end-of-play report leaves with the old bearer
    // while the tokens are still stored, and only then does the session end.
    void signOutReportsTheEndOfPlayFirst() {
        Fixture f(true, Refresh::good);
        f.server.route("PATCH", "/user-devices/playing", FakeReply::json(200, R"({"ok":true})"));
        QVERIFY(f.bootEnds());
        auto* shell = qobject_cast<ShellModel*>(f.flow->stageModel());
        QVERIFY(shell);
        shell->select(2);
        LibraryEntry dota;
        dota.local = {u"steam"_s, u"570"_s, u"Dota 2"_s, u"steam://rungameid/570"_s, {}, {}};
        dota.game = LibraryGame();
        dota.game->id = u"g1"_s;
        QList<QByteArray> reports;
        connect(&f.server, &FakePlatformServer::requestReceived, this, [&f, &reports] {
            const RecordedRequest& request = f.server.requests().last();
            if (request.path() == "/user-devices/playing") {
                reports.append(request.header("Authorization").value_or("") + ' ' + request.body +
                               (f.secrets.entries.isEmpty() ? " (tokens gone)" : " (stored)"));
            }
        });
        QVERIFY(korvane::test::waitFor(shell->library()->launch(dota)));
        QTRY_COMPARE(reports.size(), 1);
        shell->signOut();
        QTRY_COMPARE(f.flow->stage(), Stage::Auth);
        QCOMPARE(reports, (QList<QByteArray>{R"(Bearer a2 {"gameId":"g1"} (stored))",
                                             R"(Bearer a2 {"gameId":null} (stored))"}));
        QVERIFY(f.secrets.entries.isEmpty());
    }

    // Each showing of the sign-in screen has a model of its own, and its sign-in goes home.
    void signInScreenModelSignsIn() {
        Fixture f(true, Refresh::noToken);
        QVERIFY(f.bootEnds());
        const QPointer<AuthScreenModel> auth = qobject_cast<AuthScreenModel*>(f.flow->stageModel());
        QVERIFY(auth);
        Q_EMIT auth->signedIn();
        QCOMPARE(f.flow->stage(), Stage::Home);
        QVERIFY(qobject_cast<ShellModel*>(f.flow->stageModel()));
        QVERIFY(auth);
        QTRY_VERIFY(auth == nullptr);
    }

    // A refresh answered 401 from elsewhere (the library's retry) ends the session.
    void sessionEndedElsewhereLeavesTheShell() {
        Fixture f(true, Refresh::good);
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Home);
        f.server.route("POST", "/auth/refresh", FakeReply::json(401, "{}"));
        bool done = false;
        auto elsewhere = [&]() -> QCoro::Task<> {
            co_await f.session->tryRefresh();
            done = true;
        }();
        QTRY_VERIFY(done);
        QCOMPARE(f.flow->stage(), Stage::Auth);
        QVERIFY(qobject_cast<AuthScreenModel*>(f.flow->stageModel()));
    }

    // The session ends before the shell fades out: the leaving shell's user card and its
    // dashboard's hero keep showing the user who left, not the generic gamer name.
    void leavingShellKeepsShowingTheUser_data() {
        QTest::addColumn<bool>("endedElsewhere");
        QTest::newRow("signed out") << false;
        QTest::newRow("session ended elsewhere") << true;
    }

    void leavingShellKeepsShowingTheUser() {
        QFETCH(bool, endedElsewhere);
        Fixture f(true, Refresh::good);
        QVERIFY(f.bootEnds());
        const QPointer<ShellModel> shell = qobject_cast<ShellModel*>(f.flow->stageModel());
        QVERIFY(shell);
        // Stand-ins for the views, which keep the shell and the hero until they are gone.
        QObject shellView;
        f.flow->setStageView(&shellView);
        auto* dashboard = qobject_cast<DashboardModel*>(shell->pageModel());
        QVERIFY(dashboard);
        QObject heroView;
        HeroModel* hero = dashboard->createHero(&heroView);
        QTRY_COMPARE(shell->userName(), u"sara"_s);
        QCOMPARE(hero->displayName(), u"sara"_s);

        if (endedElsewhere) {
            f.server.route("POST", "/auth/refresh", FakeReply::json(401, "{}"));
            QVERIFY(!korvane::test::waitFor(f.session->tryRefresh()));
        } else {
            shell->signOut();
        }
        QTRY_COMPARE(f.flow->stage(), Stage::Auth);
        QVERIFY(!f.session->profile());
        QVERIFY(shell);
        QCOMPARE(shell->userName(), u"sara"_s);
        QCOMPARE(hero->displayName(), u"sara"_s);
        QCOMPARE(hero->usernameText(), u"@sara"_s);
    }

    void handlersOutsideTheirStageDoNothing() {
        Fixture f(true, Refresh::noToken);
        f.flow->pickerContinue();
        f.flow->signedIn();
        f.flow->signOut();
        QCOMPARE(f.flow->stage(), Stage::Boot);
        QVERIFY(f.bootEnds());
        QCOMPARE(f.flow->stage(), Stage::Auth);
        f.flow->pickerContinue();
        QCOMPARE(f.flow->stage(), Stage::Auth);
    }
};

QTEST_GUILESS_MAIN(TstAppFlow)
#include "tst_app_flow.moc"
