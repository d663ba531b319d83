/*
 * Runs LibraryController over this machine's scanner against two Steam manifests in a temporary
 * home. It checks the move from needing consent to ready, the entries' keys and install folder,
 * and the app ids the demo account receives. It then launches one entry and stops it, watching the
 * demo account's playing game. The opener it passes accepts every address and opens nothing.
 */
#include <QTemporaryDir>
#include <QTest>

#include "features/library/library_controller.h"
#include "features/library/system_collaborators.h"
#include "standin_account.h"

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

// Reports success for any address, so a launch goes ahead without a real Steam client.
QCoro::Task<bool> opens(QUrl) {
    co_return true;
}

}  // namespace

// The library on this machine's own scanner, over a Steam folder in a temporary home, against
// the stand-in platform.
class LibraryStandInTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fromConsentToTrackedGame() {
        QTemporaryDir home;
        const QString steamapps = home.path() + u"/.steam/steam/steamapps"_s;
        test::writeSteamManifest(steamapps, u"620"_s, u"Portal 2"_s);
        test::writeSteamManifest(steamapps, u"570"_s, u"Dota 2"_s);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("ProgramData");

        test::StandInAccount account(home.path());
        Session& session = *account.session;
        LibraryController library(session, systemCollaborators(session, opens));
        QCOMPARE(library.status(), LibraryStatus::needsConsent);

        test::waitFor(library.acceptConsentAndScan());
        // HOME is restored once the scan is done; the checks after this read only the controller's
        // entries and the demo account.
        qputenv("HOME", oldHome);

        QCOMPARE(library.status(), LibraryStatus::ready);
        QStringList joined;
        for (const LibraryEntry& entry : library.entries()) {
            joined.append(entry.key() + u'=' + (entry.game ? *entry.game->externalId : QString()));
        }
        // Each key is "steam:" plus the app id, 570 before 620, and each entry is matched to a
        // platform game whose externalId equals that app id.
        QCOMPARE(joined, (QStringList{u"steam:570=570"_s, u"steam:620=620"_s}));
        QCOMPARE(library.entries()[1].local.installDir, steamapps + u"/common/Portal 2"_s);
        const fake::Account* demo = account.demo();
        QCOMPARE(demo->steamAppIds, (QStringList{u"570"_s, u"620"_s}));

        const LibraryEntry portal = library.entries()[1];
        QVERIFY(test::waitFor(library.launch(portal)));
        // The playing game reaches the demo account asynchronously after the launch, so it is
        // polled.
        QVERIFY(QTest::qWaitFor([&] { return demo->playingGameId == portal.game->id; }));
        test::waitFor(library.stopPlaying());
        QCOMPARE(demo->playingGameId, std::nullopt);
    }
};

QTEST_GUILESS_MAIN(LibraryStandInTest)
#include "tst_library_standin.moc"
