/*
 * Drives ShellModel over the signed-in fake platform session that ShellFixture builds, and checks
 * the observable results: index, title, emitted signals, recorded toasts, recorded requests and
 * opened URLs. Each slot makes its own fixture, so no state carries from one test to the next. The
 * data-driven slots read the rows of their matching _data slot through QFETCH. The update check
 * uses a separate UpdaterFixture, whose updater is handed to the shell's constructor.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "shell_fixture.h"
#include "updater_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

class TstShellModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Entries 0 to 2 are pages whose index equals the entry; entries 3 to 5 are coming-soon
    // entries that leave the index at 0 and add an info toast; entry 6 is out of range and changes
    // nothing, with no toast.
    void navigation_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("toast");
        QTest::newRow("dashboard again") << 0 << 0 << u"داشبورد"_s << QString();
        QTest::newRow("profile") << 1 << 1 << u"پروفایل"_s << QString();
        QTest::newRow("library") << 2 << 2 << u"کتابخانه‌ی بازی‌ها"_s
                                 << QString();
        QTest::newRow("patches")
            << 3 << 0 << u"داشبورد"_s
            << u"«فارسی‌ساز» در نسخه‌های بعدی لانچر اضافه می‌شود"_s;
        QTest::newRow("downloads")
            << 4 << 0 << u"داشبورد"_s
            << u"«دانلودها» در نسخه‌های بعدی لانچر اضافه می‌شود"_s;
        QTest::newRow("teammates")
            << 5 << 0 << u"داشبورد"_s
            << u"«هم‌بازی‌ها» در نسخه‌های بعدی لانچر اضافه می‌شود"_s;
        QTest::newRow("out of range") << 6 << 0 << u"داشبورد"_s << QString();
    }

    // A page entry shows its page; a coming-soon entry only says so, with the hourglass.
    void navigation() {
        QFETCH(int, entry);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, toast);
        ShellFixture f;
        QSignalSpy pageChanged(f.shell.get(), &ShellModel::pageChanged);
        f.shell->select(entry);
        QCOMPARE(f.shell->index(), index);
        QCOMPARE(f.shell->title(), title);
        // The dashboard is already index 0, so pageChanged must fire only when the index actually
        // moves; coming-soon and out-of-range rows therefore expect no signal at all.
        QCOMPARE(pageChanged.size(), index == 0 ? 0 : 1);
        // The library controller exists only once the library page has been selected, so every
        // other row expects a null pointer.
        QCOMPARE(f.shell->library() != nullptr, index == 2);
        if (toast.isEmpty()) {
            QVERIFY(f.toasts.shown.isEmpty());
        } else {
            QCOMPARE(f.toasts.shown.size(), 1);
            QCOMPARE(f.toasts.shown[0].message, toast);
            QCOMPARE(f.toasts.shown[0].kind, ToastKind::info);
            QCOMPARE(f.toasts.shown[0].icon, u"hourglass_top_rounded"_s);
        }
    }

    // The library controller is made on the library's first showing and kept across switches.
    void libraryControllerOutlivesPageSwitches() {
        ShellFixture f;
        QVERIFY(f.shell->library() == nullptr);
        f.shell->select(2);
        // A QPointer goes null if the controller is deleted, so the later comparison also fails if
        // the controller was destroyed and made again in between.
        const QPointer<LibraryController> library = f.shell->library();
        QVERIFY(library);
        f.shell->select(0);
        f.shell->select(1);
        f.shell->select(2);
        QCOMPARE(f.shell->library(), library.data());
        // Counting the children rules out a second controller parented to the shell beside the one
        // that was kept.
        QCOMPARE(f.shell->findChildren<LibraryController*>().size(), 1);
    }

    // Counts from 1 to 99 are written in Persian digits, any count from 100 up is capped at "۹۹+",
    // and zero gives empty text.
    void badge_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("seven") << 7 << u"۷"_s;
        QTest::newRow("ninety-nine") << 99 << u"۹۹"_s;
        QTest::newRow("hundred") << 100 << u"۹۹+"_s;
        QTest::newRow("thousands") << 1234 << u"۹۹+"_s;
    }

    void badge() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(ShellModel::badgeTextFor(count), text);
    }

    // The user card and the top bar follow the account summary as it loads.
    void accountSummaryReachesTheBars() {
        ShellFixture f;
        // Before any reply arrives the tier shows an ellipsis, the ring style is "default" and the
        // balance is an invalid QVariant; the QTRY checks then wait for the fixture's routes
        // (count 7, tier gold, balance 1250).
        QCOMPARE(f.shell->tierText(), u"…"_s);
        QCOMPARE(f.shell->ringStyle(), u"default"_s);
        QVERIFY(!f.shell->tokenBalance().isValid());
        QTRY_COMPARE(f.shell->badgeText(), u"۷"_s);
        QTRY_COMPARE(f.shell->tierText(), u"طلایی"_s);
        QCOMPARE(f.shell->ringStyle(), u"gold"_s);
        QTRY_COMPARE(f.shell->tokenBalance().toLongLong(), 1250);
        QCOMPARE(f.shell->versionText(), u"نسخه‌ی ۰.۳.۰"_s);
    }

    // A second tap while the sign-out runs does nothing; nothing runs after disposal.
    void signOutRunsOnce() {
        ShellFixture f;
        f.shell->select(2);
        f.shell->signOut();
        // This second call lands while the first sign-out is still running and must be ignored.
        f.shell->signOut();
        QTRY_COMPARE(f.signOuts, 1);
        // Once no request is left open, checking the count again shows that no late second
        // callback came.
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.signOuts, 1);

        ShellFixture disposed;
        // After dispose, both signOut and select are ignored: no callback runs, no request stays
        // open and the index stays at 0.
        disposed.shell->dispose();
        disposed.shell->signOut();
        disposed.shell->select(1);
        QVERIFY(allAnswered(disposed.http));
        QCOMPARE(disposed.signOuts, 0);
        QCOMPARE(disposed.shell->index(), 0);
    }

    // A game being played is ended on the platform, with the still-valid token, before the
    // sign-out goes on.
    void signOutEndsTheGameBeingPlayedFirst() {
        ShellFixture f;
        // The launch reports gameId g1, and the sign-out must report null before its callback
        // runs.
        f.server.route("PATCH", "/user-devices/playing", FakeReply::json(200, R"({"ok":true})"));
        f.shell->select(2);
        LibraryEntry dota;
        dota.local = {u"steam"_s, u"570"_s, u"Dota 2"_s, u"steam://rungameid/570"_s, {}, {}};
        dota.game = LibraryGame();
        dota.game->id = u"g1"_s;
        QVERIFY(test::waitFor(f.shell->library()->launch(dota)));

        f.shell->signOut();

        QTRY_COMPARE(f.signOuts, 1);
        // The platform had both reports by the time the sign-out went on.
        QList<QByteArray> reports;
        // Only the requests recorded up to requestsAtSignOut are counted, so a report sent after
        // the callback would be missing; the bearer token a1 on both reports shows the token was
        // still in use.
        for (const RecordedRequest& request : f.server.requests().first(f.requestsAtSignOut)) {
            if (request.path() == "/user-devices/playing") {
                reports.append(request.header("Authorization").value_or("") + ' ' + request.body);
            }
        }
        QCOMPARE(reports, (QList<QByteArray>{R"(Bearer a1 {"gameId":"g1"})",
                                             R"(Bearer a1 {"gameId":null})"}));
        QCOMPARE(f.host.urls->opened, QList<QUrl>{QUrl(u"steam://rungameid/570"_s)});
    }

    void versionCheck_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("icon");
        QTest::newRow("current") << 200 << u"0.3.0"_s
                                 << u"نسخه‌ی تو به‌روز است"_s
                                 << u"verified_rounded"_s;
        QTest::newRow("no answer")
            << 500 << QString() << u"بررسی انجام نشد؛ اینترنتت را چک کن"_s << QString();
        QTest::newRow("newer") << 200 << u"0.3.1"_s << QString() << QString();
    }

    // The version row's check against the real updater: one manifest request however often
    // the row is tapped while it runs, then a toast for "up to date" and "failed" only.
    void versionCheck() {
        QFETCH(int, status);
        QFETCH(QString, version);
        QFETCH(QString, toast);
        QFETCH(QString, icon);
        // A 200 row offers an installer with that row's version in the manifest; any other status
        // makes the manifest path answer with that status.
        UpdaterFixture update;
        if (status == 200) {
            update.offer(installerBytes(1000), version);
        } else {
            update.server.answer(kManifestPath, {status, "{}"});
        }
        ShellFixture f(update.updater.get());
        QSignalSpy updaterChanged(f.shell.get(), &ShellModel::updaterChanged);
        f.shell->checkForUpdate();
        QVERIFY(f.shell->checking());
        QCOMPARE(f.shell->checkText(), u"در حال بررسی…"_s);
        // This repeat call while the check runs must not send another manifest request, which is
        // what requestsFor == 1 verifies below.
        f.shell->checkForUpdate();
        QTRY_VERIFY(!f.shell->checking());
        QCOMPARE(f.shell->checkText(), u"بررسی به‌روزرسانی"_s);
        QVERIFY(!updaterChanged.isEmpty());
        QVERIFY(allAnswered(*update.updater));
        QCOMPARE(update.server.requestsFor(kManifestPath), 1);
        if (toast.isEmpty()) {
            QVERIFY(f.toasts.shown.isEmpty());
            return;
        }
        QCOMPARE(f.toasts.shown.size(), 1);
        QCOMPARE(f.toasts.shown[0].message, toast);
        // An up-to-date result gives a success toast with an icon; a failed check gives an error
        // toast with an empty icon; a newer version gives no toast here.
        QCOMPARE(f.toasts.shown[0].kind, status == 200 ? ToastKind::success : ToastKind::error);
        QCOMPARE(f.toasts.shown[0].icon, icon);
    }

    // Website links go out through the host's opener on the website's address.
    void linksOpenTheWebsite() {
        ShellFixture f;
        for (int link = 0; link < 3; ++link) {
            f.shell->openLink(link);
        }
        QTRY_COMPARE(f.host.urls->opened.size(), 3);
        // The third link is taken as the bare site address, and the first two must be that base
        // followed by /store and /rewards.
        const QString base = QUrl(f.host.urls->opened[2]).toString();
        QCOMPARE(f.host.urls->opened[0].toString(), base + u"/store"_s);
        QCOMPARE(f.host.urls->opened[1].toString(), base + u"/rewards"_s);
        QVERIFY(base.startsWith(u"https://"_s));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so the model is exercised without
// any window.
QTEST_GUILESS_MAIN(TstShellModel)
#include "tst_shell_model.moc"
