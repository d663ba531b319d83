/*
 * Runs the profile page inside the shell through ShellFixture. The first test selects page 1,
 * which must be a ProfilePageModel, and checks the loaded name, the tier pill and the
 * public-profile address opened through the host. It then saves a new name with EditTabModel and
 * expects the shell's user name to change, one toast and one more /score/me request. The second
 * test switches away while a save is in flight and expects no toast, while the session still takes
 * the saved name.
 */
#include <QTest>

#include <korvane/build_settings.h>

#include "../shell/shell_fixture.h"
#include "features/profile/edit_tab_model.h"
#include "features/profile/profile_page_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

class ProfileInShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The shell's profile page loads the profile, shows the summary's tier, opens the public
    // page through the host, and a saved name reaches the sidebar's user card at once.
    void profilePageInShell() {
        ShellFixture f;
        f.server.route("GET", "/profile/me",
                       FakeReply::json(200, R"({"username":"demo","displayName":"Demo"})"));
        f.server.route("PATCH", "/profile/me",
                       FakeReply::json(200, R"({"username":"demo","displayName":"Dana"})"));
        f.shell->select(1);
        auto* page = qobject_cast<ProfilePageModel*>(f.shell->pageModel());
        QVERIFY(page != nullptr);
        QTRY_COMPARE(page->name(), u"Demo"_s);
        // The gold tier pill and ring style come from the summary the shell fixture serves, not
        // from the profile answer.
        QTRY_COMPARE(page->tierPill(), u"رده\u200Cی طلایی"_s);
        QCOMPARE(page->ringStyle(), u"gold"_s);

        page->openPublicProfile();
        QTRY_COMPARE(f.host.urls->opened,
                     QList<QUrl>{QUrl(QString::fromLatin1(build::kWebsiteUrl) + u"/@demo"_s)});

        // Counts score requests before the save so the final check sees only the one refresh the
        // save causes.
        const qsizetype scoreLoads = f.requestsTo("/score/me");
        EditTabModel edit;
        edit.setPage(page);
        edit.setName(u"Dana"_s);
        test::waitFor(edit.saveTask());
        QCOMPARE(f.shell->userName(), u"Dana"_s);
        QCOMPARE(f.toasts.shown.size(), 1);
        QCOMPARE(f.toasts.shown[0].message, u"پروفایل ذخیره شد"_s);
        // Polled because the summary refresh runs after the save returns.
        QTRY_COMPARE(f.requestsTo("/score/me"), scoreLoads + 1);
    }

    // Once the shell switched away, answers change nothing on the page and say nothing.
    void answersAfterSwitchingAway() {
        ShellFixture f;
        // The load fails here, so the page would set an error message if it still reacted after
        // the switch.
        f.server.route("GET", "/profile/me", FakeReply::json(500, R"({"message":"خطا"})"));
        f.server.route("PATCH", "/profile/me",
                       FakeReply::json(200, R"({"username":"demo","displayName":"Dana"})"));
        f.shell->select(1);
        QPointer<ProfilePageModel> page = qobject_cast<ProfilePageModel*>(f.shell->pageModel());
        EditTabModel edit;
        edit.setPage(page);
        edit.setName(u"Dana"_s);
        // The save starts before the switch, so its answer arrives after the page is no longer
        // selected.
        auto saving = edit.saveTask();
        f.shell->select(0);
        test::waitFor(std::move(saving));
        QVERIFY(f.toasts.shown.isEmpty());
        // The saved profile still reaches the session even though the page shows nothing.
        QCOMPARE(f.session.displayName(), u"Dana"_s);
        if (page != nullptr) {
            QVERIFY(page->errorMessage().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(ProfileInShellTest)
#include "tst_profile_in_shell.moc"
