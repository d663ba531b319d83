/*
 * Tests Steam folder discovery, the combined Steam and Epic scan, and the sort by lower-cased
 * name. findSteamPath is driven by a FakeProcessRunner that answers the registry query with a
 * canned ProcessResult, and by a SteamSearch that holds an optional registry request and a list of
 * fixed candidate folders. The explicit-argument scanInstalledGames merges both stores and sorts
 * them. The no-argument form is tested by pointing HOME and ProgramData at a temporary folder.
 * initTestCase copies the fixture trees once into root_, which every slot then shares, and waitFor
 * drives each coroutine task to its result.
 */
#include <QTemporaryDir>
#include <QTest>

#include "core/games/game_scanner.h"
#include "core/games/steam_path.h"
#include "fake_process_runner.h"
#include "fixture_tree.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using korvane::LocalGame;
using korvane::platform::ProcessRequest;
using korvane::platform::ProcessResult;
using korvane::platform::SteamSearch;
using korvane::test::FakeProcessRunner;

namespace {

// Builds "source:name" strings so that one list comparison checks both the store of each game and
// the final order.
QStringList namesOf(const QList<LocalGame>& games) {
    QStringList names;
    for (const LocalGame& game : games) {
        names.append(game.source + u':' + game.name);
    }
    return names;
}

// The tests compare only the arguments of this request with what the runner received. The 10s
// value is just carried along.
const ProcessRequest kRegQuery{u"reg.exe"_s, {u"query"_s}, {}, 10s};

}  // namespace

class GameScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // root_ lives as long as the test object, so fixtures copied here serve every later slot.
    void initTestCase() {
        QVERIFY(root_.isValid());
        korvane::test::copyFixture(u"steam"_s, root_.path());
        korvane::test::copyFixture(u"library2"_s, root_.path());
        korvane::test::copyFixture(u"epic"_s, root_.path());
        korvane::test::useLibraryFolders(u"current"_s, root_.path());
    }

    void findsTheSteamFolder_data() {
        QTest::addColumn<bool>("askRegistry");
        QTest::addColumn<ProcessResult>("answer");
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<std::optional<QString>>("expected");
        const QString steam = root_.path() + u"/steam"_s;
        const QString missing = root_.path() + u"/missing"_s;
        // Builds the standard output of a registry query, with CRLF line ends and a SteamPath
        // REG_SZ line holding the given value. The result is wrapped as a process that finished
        // with that output.
        const auto reg = [](const QString& value) {
            return korvane::test::finishedWith(
                (u"\r\nHKEY_CURRENT_USER\\Software\\Valve\\Steam\r\n    SteamPath    REG_SZ    "_s +
                 value + u"\r\n\r\n"_s)
                    .toLocal8Bit());
        };
        QString backslashed = steam;
        backslashed.replace(u'/', u'\\');

        // A registry hit is returned with every '/' turned into '\', and the fixed list, whose
        // only entry is missing, is not needed.
        QTest::newRow("registry value, slashes turned")
            << true << reg(steam) << QStringList{missing} << std::optional(backslashed);
        // A registry value naming a folder that does not exist falls back to the fixed list. There
        // the first existing entry wins and keeps its forward slashes.
        QTest::newRow("registry folder missing")
            << true << reg(missing) << QStringList{missing, steam} << std::optional(steam);
        // Output without the value, a timeout, and a reg.exe that failed to start all fall back to
        // the fixed list alike.
        QTest::newRow("registry without the value")
            << true
            << korvane::test::finishedWith("ERROR: The system was unable to find the key\r\n")
            << QStringList{steam} << std::optional(steam);
        QTest::newRow("registry timed out")
            << true << ProcessResult{ProcessResult::End::timedOut, {}} << QStringList{steam}
            << std::optional(steam);
        QTest::newRow("reg missing") << true << ProcessResult{ProcessResult::End::failedToStart, {}}
                                     << QStringList{steam} << std::optional(steam);
        // Without the registry request the runner is never called (checked below), and the fixed
        // list decides alone.
        QTest::newRow("no registry here")
            << false << reg(missing) << QStringList{missing, steam} << std::optional(steam);
        QTest::newRow("Steam nowhere")
            << true << reg(missing) << QStringList{missing} << std::optional<QString>();
    }

    void findsTheSteamFolder() {
        QFETCH(bool, askRegistry);
        QFETCH(ProcessResult, answer);
        QFETCH(QStringList, fixed);
        QFETCH(std::optional<QString>, expected);
        FakeProcessRunner runner(answer);
        const SteamSearch search{askRegistry ? std::optional(kRegQuery) : std::nullopt, fixed};
        QCOMPARE(korvane::test::waitFor(korvane::findSteamPath(runner, search)), expected);
        // Exactly one process request is made when the registry is asked, and none otherwise.
        QCOMPARE(runner.requests.size(), askRegistry ? 1 : 0);
        if (askRegistry) {
            QCOMPARE(runner.requests[0].arguments, kRegQuery.arguments);
        }
    }

    void scansBothStoresSortedByLowerCasedName() {
        FakeProcessRunner runner;
        const SteamSearch search{std::nullopt, {root_.path() + u"/steam"_s}};
        // Steam is searched without the registry, in the fixture Steam folder, together with the
        // Epic manifest folder. The seven results hold both Steam libraries and the Epic games in
        // one list.
        const QList<LocalGame> games = korvane::test::waitFor(
            korvane::scanInstalledGames(runner, search, root_.path() + u"/epic"_s));
        // "alan" before "Apex": the names are compared lower-cased.
        QCOMPARE(namesOf(games),
                 (QStringList{u"epic:alan wake 2"_s, u"steam:Apex Legends"_s, u"steam:ELDEN RING"_s,
                              u"epic:Fortnite"_s, u"steam:Half-Life"_s, u"steam:Portal 2"_s,
                              u"steam:shapez 2"_s}));
        // The first game is the Epic one, and the blank in its AppName is encoded as %20 in the
        // launch URI.
        QCOMPARE(games[0].launchUri,
                 u"com.epicgames.launcher://apps/Dill%20Test?action=launch&silent=true"_s);
    }

    void sortsByLowerCasedName_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // Lower-cased, "alpha" is a prefix of "alpha1", which sorts before "alpha2", and all three
        // sort before "beta".
        QTest::newRow("letter case")
            << QStringList{u"beta"_s, u"ALPHA2"_s, u"Alpha"_s, u"alpha1"_s}
            << QStringList{u"Alpha"_s, u"alpha1"_s, u"ALPHA2"_s, u"beta"_s};
        // "A" and "a" are equal once lower-cased and keep their input order, and so do "b" and
        // "B". This shows the sort is stable.
        QTest::newRow("equal names keep their order")
            << QStringList{u"b"_s, u"A"_s, u"a"_s, u"B"_s}
            << QStringList{u"A"_s, u"a"_s, u"b"_s, u"B"_s};
        // Lower-cased units compare by value: É lowers to é, after every ASCII letter.
        QTest::newRow("past ASCII") << QStringList{u"Éclair"_s, u"Zed"_s, u"eclair"_s, u"écu"_s}
                                    << QStringList{u"eclair"_s, u"Zed"_s, u"Éclair"_s, u"écu"_s};
        // Arabic-script letters have higher UTF-16 values than every Latin letter, so the Latin
        // name comes first. The other two names follow the order of their first units.
        QTest::newRow("Persian and Latin") << QStringList{u"بازی"_s, u"Game"_s, u"آرش"_s}
                                           << QStringList{u"Game"_s, u"آرش"_s, u"بازی"_s};
    }

    void sortsByLowerCasedName() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QList<LocalGame> games;
        for (const QString& name : names) {
            // Ids come from the input position, so any reordering could be traced by id. Only
            // names are compared.
            games.append(LocalGame{u"steam"_s, QString::number(games.size()), name, {}, {}, {}});
        }
        korvane::sortGamesByName(games);
        QStringList sorted;
        for (const LocalGame& game : games) {
            sorted.append(game.name);
        }
        QCOMPARE(sorted, expected);
    }

    void withoutSteamOnlyEpic() {
        // The registry cannot start and the fixed folder is missing, so Steam adds nothing and no
        // error is raised. The Epic games are still listed, and with a missing Epic folder as
        // well, the result is simply empty.
        FakeProcessRunner runner(ProcessResult{ProcessResult::End::failedToStart, {}});
        const SteamSearch search{kRegQuery, {root_.path() + u"/missing"_s}};
        const QList<LocalGame> games = korvane::test::waitFor(
            korvane::scanInstalledGames(runner, search, root_.path() + u"/epic"_s));
        QCOMPARE(namesOf(games), (QStringList{u"epic:alan wake 2"_s, u"epic:Fortnite"_s}));
        const QList<LocalGame> none = korvane::test::waitFor(
            korvane::scanInstalledGames(runner, search, root_.path() + u"/missing"_s));
        QVERIFY(none.isEmpty());
    }

    // This system's own places: Steam under the home folder, Epic only with ProgramData set.
    void systemPlacesAreSearched_data() {
        QTest::addColumn<QString>("steamFolder");
        QTest::newRow("~/.local/share/Steam") << u".local/share/Steam"_s;
        QTest::newRow("~/.steam/steam") << u".steam/steam"_s;
    }

    void systemPlacesAreSearched() {
        QFETCH(QString, steamFolder);
        QTemporaryDir home;
        korvane::test::copyFixture(u"steam"_s, home.path(), steamFolder);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldProgramData = qgetenv("ProgramData");
        // HOME is pointed at the temporary folder and ProgramData is unset, so only the Steam copy
        // under the chosen home path can be found by the first scan.
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("ProgramData");
        const QList<LocalGame> steamOnly = korvane::test::waitFor(korvane::scanInstalledGames());

        korvane::test::copyFixture(u"epic"_s, home.path(),
                                   u"ProgramData/Epic/EpicGamesLauncher/Data/Manifests"_s);
        // Setting ProgramData makes the second scan also read the Epic manifests copied beneath
        // it.
        qputenv("ProgramData", (home.path() + u"/ProgramData"_s).toLocal8Bit());
        const QList<LocalGame> both = korvane::test::waitFor(korvane::scanInstalledGames());
        // The environment is restored before any QCOMPARE, because a failing comparison returns
        // from the slot and would leave later tests with the changed HOME. An isNull check tells
        // an unset variable apart from one set to empty, so the earlier state is rebuilt exactly.
        qputenv("HOME", oldHome);
        if (oldProgramData.isNull()) {
            qunsetenv("ProgramData");
        } else {
            qputenv("ProgramData", oldProgramData);
        }

        QCOMPARE(namesOf(steamOnly),
                 (QStringList{u"steam:Half-Life"_s, u"steam:Portal 2 (old copy)"_s,
                              u"steam:shapez 2"_s}));
        // The install folder is built from the found Steam folder as
        // <steam>/steamapps/common/<installdir>.
        QCOMPARE(steamOnly[0].installDir,
                 home.path() + u'/' + steamFolder + u"/steamapps/common/Half-Life"_s);
        // Five games: the three from Steam plus the two from Epic.
        QCOMPARE(both.size(), 5);
    }

private:
    QTemporaryDir root_;
};

QTEST_GUILESS_MAIN(GameScanTest)
#include "tst_game_scan.moc"
