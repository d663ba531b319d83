/*
 * Benchmarks the installed-games scan against a plain read of the same files, on a machine
 * generated in a temporary directory. generate writes app manifests spread over several library
 * folders, a libraryfolders.vdf file that lists those folders, and the .item manifests. main times
 * readAll and scanInstalledGames over 15 rounds, in both wall-clock and processor time, and prints
 * the medians and their ratio. It then calls measureLibraryScan. That function places the files
 * where a scan of the real system looks for them, logs in to a separately started fake-platform
 * process and reports the longest event-loop stall during a full library scan.
 */
#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/api/api_client.h"
#include "core/games/game_scanner.h"
#include "core/prefs/prefs.h"
#include "core/secrets/secret_store.h"
#include "core/session/session.h"
#include "features/library/library_controller.h"
#include "features/library/system_collaborators.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kLibraries = 4;
constexpr int kAppManifests = 5000;
constexpr int kEpicManifests = 500;
constexpr int kRounds = 15;

// Creates any missing parent folders first; a file that cannot be opened ends the whole run
// through qFatal.
void write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(text.toUtf8());
}

QString appManifest(int appId) {
    return uR"("AppState"
{
	"appid"		"%1"
	"universe"		"1"
	"LauncherPath"		"C:\\Program Files (x86)\\Steam\\steam.exe"
	"name"		"Generated Game %1"
	"StateFlags"		"%2"
	"installdir"		"Generated Game %1"
	"LastUpdated"		"1712345678"
	"LastPlayed"		"1712345999"
	"SizeOnDisk"		"%3"
	"StagingSize"		"0"
	"buildid"		"13491513"
	"LastOwner"		"76561198000000000"
	"UpdateResult"		"0"
	"BytesToDownload"		"0"
	"BytesDownloaded"		"0"
	"BytesToStage"		"0"
	"BytesStaged"		"0"
	"TargetBuildID"		"0"
	"AutoUpdateBehavior"		"0"
	"AllowOtherDownloadsWhileRunning"		"0"
	"ScheduledAutoUpdate"		"0"
	"InstalledDepots"
	{
		"%4"
		{
			"manifest"		"7204532112361284817"
			"size"		"%3"
		}
		"%5"
		{
			"manifest"		"1934857203948572039"
			"size"		"1048576"
			"dlcappid"		"%5"
		}
	}
	"SharedDepots"
	{
		"228983"		"228980"
	}
	"UserConfig"
	{
		"language"		"english"
	}
	"MountedConfig"
	{
		"language"		"english"
	}
}
)"_s.arg(appId)
        .arg(appId % 100 == 90 ? 1026 : 4)
        .arg(qint64(appId) * 1000)
        .arg(appId + 1)
        .arg(appId + 2);
}

QString epicManifest(int index) {
    return uR"({
	"FormatVersion": 0,
	"bIsIncompleteInstall": false,
	"LaunchCommand": "",
	"LaunchExecutable": "Game/Binaries/Win64/Game.exe",
	"ManifestLocation": "C:\\ProgramData/Epic/EpicGamesLauncher/Data/Manifests",
	"bIsApplication": true,
	"bIsExecutable": true,
	"bIsManaged": false,
	"bNeedsValidation": false,
	"bRequiresAuth": true,
	"AppName": "GeneratedApp%1",
	"BaseURLs": [],
	"BuildLabel": "Live",
	"CatalogItemId": "4fe75bbc5a674f4f9b356b5c90567da5",
	"CatalogNamespace": "generated",
	"AppCategories": ["public", "games", "applications"],
	"ChunkDbs": [],
	"CompatibleApps": [],
	"DisplayName": "Generated Epic Game %1",
	"InstallationGuid": "D6A5C6B24E0C8F2E5C3E2F9B8A0D1E7F",
	"InstallLocation": "C:/Program Files/Epic Games/Generated%1",
	"InstallSessionId": "0F5E3B8F4B0E9B6A1C2D3E4F5A6B7C8D",
	"InstallTags": [],
	"InstallComponents": [],
	"PrereqIds": [],
	"StagingLocation": "C:/Program Files/Epic Games/Generated%1/.egstore/bps",
	"TechnicalType": "games,applications",
	"InstallSize": %2,
	"ProcessNames": [],
	"BackgroundProcessNames": [],
	"OwnershipToken": "false"
}
)"_s.arg(index)
        .arg(qint64(index) * 1000000);
}

void generate(const QString& root) {
    QString folders = u"\"libraryfolders\"\n{\n"_s;
    for (int library = 0; library < kLibraries; ++library) {
        // Library 0 is root/Steam and the others are root/Library1 to root/Library3; each is
        // listed in the vdf under its index.
        const QString folder = root + (library == 0 ? u"/Steam"_s : u"/Library%1"_s.arg(library));
        folders +=
            u"\t\"%1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t\t\"label\"\t\t\"\"\n\t}\n"_s.arg(library)
                .arg(folder);
        // Deals the manifests out in turn, so each of the four libraries gets 5000 / 4 = 1250.
        for (int i = library; i < kAppManifests; i += kLibraries) {
            // For example, i = 3 gives appId 100030, in library 3.
            const int appId = 100000 + i * 10;
            write(folder + u"/steamapps/appmanifest_%1.acf"_s.arg(appId), appManifest(appId));
        }
    }
    // The folder list is written only under the first library, closed by its final brace.
    write(root + u"/Steam/steamapps/libraryfolders.vdf"_s, folders + u"}\n"_s);
    for (int i = 0; i < kEpicManifests; ++i) {
        // The name is the index as 32 hex digits, zero-padded; for example, 255 becomes thirty
        // zeros followed by "ff".
        write(root + u"/Epic/%1.item"_s.arg(i, 32, 16, QChar(u'0')), epicManifest(i));
    }
}

// Lists and reads every file the scan reads, and nothing else.
qint64 readAll(const QString& root) {
    qint64 bytes = 0;
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            bytes += file.readAll().size();
        }
    }
    return bytes;
}

// Sorts a copy and takes the element at size / 2: index 7 of 15 rounds and index 2 of 5.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Tokens kept in memory only.
class NoSecrets : public korvane::SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<bool> write(QString, QString) override { co_return false; }
    QCoro::Task<bool> remove(QString) override { co_return true; }
};

// The generated machine where this system's scanner looks for it under `home`.
void placeAt(const QString& root, const QString& home) {
    QDir().mkpath(home + u"/.steam"_s);
    // Symbolic links, so the scan reads the same generated files instead of copies.
    QFile::link(root + u"/Steam"_s, home + u"/.steam/steam"_s);
    QDir().mkpath(home + u"/ProgramData/Epic/EpicGamesLauncher/Data"_s);
    QFile::link(root + u"/Epic"_s, home + u"/ProgramData/Epic/EpicGamesLauncher/Data/Manifests"_s);
    // These environment changes apply to this process, so the scanner resolves its search paths
    // under the temporary home.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("ProgramData", (home + u"/ProgramData"_s).toLocal8Bit());
}

// The longest time the event loop (the window's thread) went without turning while the
// library scanned the machine, reported it to the stand-in platform (in a process of its own)
// and joined the answer: a 1 ms timer that is late by that much.
void measureLibraryScan(const QString& root) {
    QTemporaryDir home;
    placeAt(root, home.path());
    // A port from 20000 to 39999 taken from the process id; for example, pid 54321 gives 34321.
    const QString port = QString::number(20000 + QCoreApplication::applicationPid() % 20000);
    QProcess platform;
    platform.start(QCoreApplication::applicationDirPath() + u"/fake-platform"_s,
                   {u"--port"_s, port});
    // The platform counts as ready once it has started and printed something within 5 s.
    if (!platform.waitForStarted() || !platform.waitForReadyRead(5000)) {
        qFatal("the stand-in platform did not start");
    }
    std::unique_ptr<korvane::Prefs> prefs = korvane::Prefs::openFile(home.filePath(u"p.ini"_s));
    QNetworkAccessManager http;
    korvane::ApiClient api(http, u"http://127.0.0.1:"_s + port);
    NoSecrets secrets;
    korvane::Session session(*prefs, api, secrets);
    // The inner waitFor logs in, and the outer one stores the tokens it returns in the session.
    QCoro::waitFor(session.setTokens(
        QCoro::waitFor(api.login(u"demo@korvane.gg"_s, u"korvane-demo"_s)), false));
    prefs->setBoolean(u"library.consent"_s, true);

    QList<double> worst;
    qsizetype entries = 0;
    // Five rounds, each with a new controller, so no round reuses the previous round's results.
    for (int round = 0; round < 5; ++round) {
        korvane::LibraryController library(
            session, korvane::systemCollaborators(
                         session, [](QUrl) -> QCoro::Task<bool> { co_return false; }));
        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer ticker;
        // A precise 1 ms timer. Each timeout records the gap since the one before, so the largest
        // gap is the longest time the loop went without running it.
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        sinceTick.start();
        ticker.start();
        // waitFor runs the event loop until the scan finishes, which lets the ticker fire between
        // steps of the scan.
        QCoro::waitFor(library.scan());
        ticker.stop();
        // Any round that does not end ready aborts the program with the controller's error.
        if (library.status() != korvane::LibraryStatus::ready) {
            qFatal("the library scan failed: %s", qPrintable(library.error().value_or(QString())));
        }
        entries = library.entries().size();
        worst.append(longest);
    }
    platform.kill();
    platform.waitForFinished();
    // Sorted so that the first and last values are the best and the worst round.
    std::sort(worst.begin(), worst.end());
    std::printf(
        "library scan of %lld games against the stand-in platform, longest stall of the "
        "event loop per round: best %.1f ms, median %.1f ms, worst %.1f ms\n",
        static_cast<long long>(entries), worst.first(), median(worst), worst.last());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    generate(root.path());
    korvane::platform::SystemProcessRunner runner;
    // The search is pointed at the first library folder, whose vdf lists the other three.
    const korvane::platform::SteamSearch steam{std::nullopt, {root.path() + u"/Steam"_s}};

    // Wall-clock time, and processor time, which other work on a busy machine disturbs less.
    QList<double> readWall, scanWall, readCpu, scanCpu;
    qsizetype games = 0;
    qint64 bytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        // std::clock counts processor time used by this process, not elapsed time.
        std::clock_t cpu = std::clock();
        // The byte count is the same every round, so keeping the last one is enough.
        bytes = readAll(root.path());
        readWall.append(double(clock.nsecsElapsed()) / 1e6);
        readCpu.append(double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);

        clock.restart();
        cpu = std::clock();
        // Only the size of the scan's result is kept, as the number of games found.
        games = QCoro::waitFor(korvane::scanInstalledGames(runner, steam, root.path() + u"/Epic"_s))
                    .size();
        scanWall.append(double(clock.nsecsElapsed()) / 1e6);
        scanCpu.append(double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);
    }
    std::printf("files: %d app manifests in %d libraries, %d Epic manifests, %lld bytes\n",
                kAppManifests, kLibraries, kEpicManifests, static_cast<long long>(bytes));
    std::printf("games found: %lld\n", static_cast<long long>(games));
    // A ratio of medians; for example, a read of 40 ms and a scan of 100 ms give 2.50.
    std::printf("median of %d rounds, wall: read %.1f ms, scan %.1f ms, ratio %.2f\n", kRounds,
                median(readWall), median(scanWall), median(scanWall) / median(readWall));
    std::printf("median of %d rounds, processor: read %.1f ms, scan %.1f ms, ratio %.2f\n", kRounds,
                median(readCpu), median(scanCpu), median(scanCpu) / median(readCpu));
    // Runs after the timing rounds, on the same generated files.
    measureLibraryScan(root.path());
    return 0;
}
