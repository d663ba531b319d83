#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <fake_platform_server.h>
#include <memory_secret_store.h>
#include <platform.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"
#include "features/library/library_controller.h"
#include "features/library/system_collaborators.h"

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

void writeManifest(const QString& steamapps, const QString& appId, const QString& name) {
    QDir().mkpath(steamapps);
    QFile file(steamapps + u"/appmanifest_"_s + appId + u".acf"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        u"\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"name\"\t\t\"%2\"\n"
        "\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"%2\"\n"
        "\t\"SizeOnDisk\"\t\t\"1048576\"\n}\n"_s.arg(appId, name)
            .toUtf8());
}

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
        writeManifest(steamapps, u"620"_s, u"Portal 2"_s);
        writeManifest(steamapps, u"570"_s, u"Dota 2"_s);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("ProgramData");

        test::FakePlatformServer server;
        fake::Platform platform(server.baseUrl(), u"https://site"_s);
        server.setHandler(
            [&](const test::RecordedRequest& request) { return platform.handle(request); });
        std::unique_ptr<Prefs> prefs = Prefs::openFile(home.filePath(u"prefs.ini"_s));
        QNetworkAccessManager http;
        ApiClient api(http, server.baseUrl());
        test::MemorySecretStore secrets;
        Session session(*prefs, api, secrets);
        test::waitFor(session.setTokens(
            test::waitFor(api.login(u"demo@korvane.gg"_s, u"korvane-demo"_s)), false));
        LibraryController library(session, systemCollaborators(session, opens));
        QCOMPARE(library.status(), LibraryStatus::needsConsent);

        test::waitFor(library.acceptConsentAndScan());
        qputenv("HOME", oldHome);

        QCOMPARE(library.status(), LibraryStatus::ready);
        QStringList joined;
        for (const LibraryEntry& entry : library.entries()) {
            joined.append(entry.key() + u'=' + (entry.game ? *entry.game->externalId : QString()));
        }
        QCOMPARE(joined, (QStringList{u"steam:570=570"_s, u"steam:620=620"_s}));
        QCOMPARE(library.entries()[1].local.installDir, steamapps + u"/common/Portal 2"_s);
        const fake::Account* demo = platform.state().accountByEmail(u"demo@korvane.gg"_s);
        QCOMPARE(demo->steamAppIds, (QStringList{u"570"_s, u"620"_s}));

        const LibraryEntry portal = library.entries()[1];
        QVERIFY(test::waitFor(library.launch(portal)));
        QVERIFY(QTest::qWaitFor([&] { return demo->playingGameId == portal.game->id; }));
        test::waitFor(library.stopPlaying());
        QCOMPARE(demo->playingGameId, std::nullopt);
    }
};

QTEST_GUILESS_MAIN(LibraryStandInTest)
#include "tst_library_standin.moc"
