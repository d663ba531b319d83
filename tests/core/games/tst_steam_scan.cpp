/*
 * Tests the Steam side: steamLibraryFolders reads the list of library folders under a Steam
 * folder, scanSteam reads the app manifests of every library, and steamGameFromManifest accepts or
 * rejects one manifest text and fills its fields. The manifest helper produces manifest text in
 * which one field can be changed or left out per row, so the filter and field tables stay short.
 * initTestCase copies the Steam and second-library fixtures into root_ once. Each libraryFolders
 * row then selects a different folder-list shape before reading.
 */
#include <QTemporaryDir>
#include <QTest>

#include "core/games/steam_app_manifest.h"
#include "core/games/steam_library.h"
#include "fixture_tree.h"

using namespace Qt::StringLiterals;
using korvane::LocalGame;

namespace {

QString quoted(const QString& text) {
    // Adds the quotes without escaping anything, so the values passed in must not contain quotes.
    return u'"' + text + u'"';
}

// A real-shaped app manifest. Each value is written as given (a quoted text or a block); an
// empty one leaves its line out.
QString manifest(const QString& appId, const QString& name, const QString& stateFlags,
                 const QString& installDir = quoted(u"Game"_s),
                 const QString& sizeOnDisk = quoted(u"1024"_s)) {
    // The values are inserted raw, so passing "{ }" makes that key a block instead of a text, and
    // the line order stays the same for every row.
    const QList<std::pair<QString, QString>> lines{
        {u"appid"_s, quoted(appId)},   {u"universe"_s, quoted(u"1"_s)},
        {u"name"_s, quoted(name)},     {u"StateFlags"_s, stateFlags},
        {u"installdir"_s, installDir}, {u"LastUpdated"_s, quoted(u"1712345678"_s)},
        {u"SizeOnDisk"_s, sizeOnDisk}, {u"buildid"_s, quoted(u"13491513"_s)}};
    QString text = u"\"AppState\"\n{\n"_s;
    for (const auto& [key, value] : lines) {
        if (!value.isEmpty()) {
            text += u"\t\""_s + key + u"\"\t\t"_s + value + u'\n';
        }
    }
    // Closes with a nested UserConfig block, as a real manifest has, so the reader always meets a
    // nested block after the app fields.
    return text + u"\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n"_s;
}

}  // namespace

class SteamScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(root_.isValid());
        korvane::test::copyFixture(u"steam"_s, root_.path());
        korvane::test::copyFixture(u"library2"_s, root_.path());
    }

    void libraryFolders_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("listsSecondLibrary");
        // The Steam folder listed again in different letter case is not repeated, so duplicate
        // folders are compared without regard to case. A list that is not a block, or that is not
        // UTF-8, yields only the Steam folder.
        QTest::newRow("current, Steam folder again in other letter case") << u"current"_s << true;
        QTest::newRow("with contentstatsid") << u"with_stats_id"_s << true;
        QTest::newRow("old plain paths") << u"old"_s << true;
        QTest::newRow("odd entries, duplicate in other case") << u"odd_entries"_s << true;
        QTest::newRow("list not a block") << u"not_a_block"_s << false;
        QTest::newRow("not UTF-8") << u"not_utf8"_s << false;
    }

    void libraryFolders() {
        QFETCH(QString, shape);
        QFETCH(bool, listsSecondLibrary);
        korvane::test::useLibraryFolders(shape, root_.path());
        // The Steam folder itself always comes first, whatever its list holds.
        QStringList expected{steamPath()};
        if (listsSecondLibrary) {
            expected.append(root_.path() + u"/library2"_s);
        }
        QCOMPARE(korvane::steamLibraryFolders(steamPath()), expected);
    }

    void libraryFoldersWithoutTheFile() {
        QTemporaryDir bare;
        // Without a folder list, the given folder is the only library.
        QCOMPARE(korvane::steamLibraryFolders(bare.path()), QStringList{bare.path()});
    }

    void laterLibraryReplacesAGameInItsFirstPlace() {
        korvane::test::useLibraryFolders(u"current"_s, root_.path());
        const QList<LocalGame> games = korvane::scanSteam(steamPath());

        QStringList ids;
        for (const LocalGame& game : games) {
            ids.append(game.id);
        }
        // The Steam folder's games come first in its own listing order, then the second library's.
        QCOMPARE(ids.size(), 5);
        // Five distinct ids, although one id (620) is present in both libraries. Within each
        // library the order is not checked, hence the sets.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cbegin() + 3),
                 (QSet<QString>{u"70"_s, u"620"_s, u"2162800"_s}));
        QCOMPARE(QSet<QString>(ids.cbegin() + 3, ids.cend()),
                 (QSet<QString>{u"1172470"_s, u"1245620"_s}));

        const QString library2 = root_.path() + u"/library2/steamapps"_s;
        const LocalGame portal = games[ids.indexOf(u"620"_s)];
        // The entry for 620 stays in its first place, among the Steam folder's games, yet carries
        // the second library's name, install folder and size.
        QCOMPARE(portal, (LocalGame{u"steam"_s, u"620"_s, u"Portal 2"_s, u"steam://rungameid/620"_s,
                                    library2 + u"/common/Portal 2"_s, 13176846428}));
        // "..\.." is no folder name of its own.
        QCOMPARE(games[ids.indexOf(u"1172470"_s)].installDir, std::nullopt);
        QCOMPARE(games[ids.indexOf(u"2162800"_s)].name, u"shapez 2"_s);
    }

    void manifestFilters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isGame");
        // Flags 4 and 1030 (1024+4+2) both contain the bit worth 4, while 1026 (1024+2) does not.
        // A text that is not a number, or a block, is rejected.
        QTest::newRow("StateFlags 4") << manifest(u"70"_s, u"Half-Life"_s, quoted(u"4"_s)) << true;
        QTest::newRow("StateFlags 1030")
            << manifest(u"70"_s, u"Half-Life"_s, quoted(u"1030"_s)) << true;
        QTest::newRow("StateFlags 1026")
            << manifest(u"70"_s, u"Half-Life"_s, quoted(u"1026"_s)) << false;
        QTest::newRow("StateFlags not a number")
            << manifest(u"70"_s, u"Half-Life"_s, quoted(u"installed"_s)) << false;
        QTest::newRow("StateFlags a block") << manifest(u"70"_s, u"Half-Life"_s, u"{ }"_s) << false;
        // These ids are rejected even with an ordinary name and valid flags.
        for (const QString& id :
             {u"7"_s, u"480"_s, u"228980"_s, u"250820"_s, u"365670"_s, u"431960"_s, u"1070560"_s,
              u"1391110"_s, u"1493710"_s, u"1628350"_s}) {
            QTest::addRow("excluded id %s", qPrintable(id))
                << manifest(id, u"A Real Game"_s, quoted(u"4"_s)) << false;
        }
        // Names beginning with the listed tool names are rejected whatever their case, even after
        // leading blanks. The next row keeps a name in which that word only comes later.
        for (const QString& name :
             {u"Proton 8.0"_s, u"proton experimental"_s, u"Steam Linux Runtime 3.0 (sniper)"_s,
              u"STEAMWORKS COMMON REDISTRIBUTABLES"_s, u"Steam Controller Configs"_s,
              u"  Proton Hotfix"_s}) {
            QTest::addRow("tool: %s", qPrintable(name))
                << manifest(u"9001"_s, name, quoted(u"4"_s)) << false;
        }
        QTest::newRow("proton later in the name")
            << manifest(u"9001"_s, u"My Proton Game"_s, quoted(u"4"_s)) << true;
        QTest::newRow("blank name") << manifest(u"9001"_s, u"   "_s, quoted(u"4"_s)) << false;
        // The id must be a non-empty run of digits; anything else rejects the manifest.
        QTest::newRow("id not all digits")
            << manifest(u"12//+quit"_s, u"Game"_s, quoted(u"4"_s)) << false;
        QTest::newRow("empty id") << manifest(QString(), u"Game"_s, quoted(u"4"_s)) << false;
        // An installdir given as a block rejects the whole manifest, whereas a bad installdir text
        // only clears the folder (see the field table).
        QTest::newRow("installdir a block")
            << manifest(u"70"_s, u"Half-Life"_s, quoted(u"4"_s), u"{ }"_s) << false;
        // The top key must be AppState and must hold a block.
        QTest::newRow("no AppState") << u"\"AppStatus\" { \"appid\" \"70\" }"_s << false;
        QTest::newRow("AppState a text") << u"\"AppState\" \"70\""_s << false;
    }

    void manifestFilters() {
        QFETCH(QString, text);
        QFETCH(bool, isGame);
        // "S" stands for the steamapps folder; a game's install folder is built as
        // S/common/<installdir>.
        QCOMPARE(korvane::steamGameFromManifest(text.toUtf8(), u"S"_s).has_value(), isGame);
    }

    void manifestFields_data() {
        QTest::addColumn<QString>("installDir");
        QTest::addColumn<QString>("sizeOnDisk");
        QTest::addColumn<std::optional<QString>>("expectedDir");
        QTest::addColumn<std::optional<qint64>>("expectedSize");
        const QString common = u"S/common/"_s;
        QTest::newRow("plain") << quoted(u"Half-Life 2"_s) << quoted(u"6718375629"_s)
                               << std::optional(common + u"Half-Life 2"_s)
                               << std::optional<qint64>(6718375629);
        // Leaving both lines out still gives a game, just without folder and size.
        QTest::newRow("size missing, dir missing")
            << QString() << QString() << std::optional<QString>() << std::optional<qint64>();
        // A size that is not a number, or is negative, is dropped while the folder is kept.
        QTest::newRow("size not a number")
            << quoted(u"HL"_s) << quoted(u"big"_s) << std::optional(common + u"HL"_s)
            << std::optional<qint64>();
        QTest::newRow("size negative")
            << quoted(u"HL"_s) << quoted(u"-1"_s) << std::optional(common + u"HL"_s)
            << std::optional<qint64>();
        // An empty, "." or ".." name, a doubled-backslash text that the VDF reader turns into
        // ..\.., a name holding '/', and an absolute path all lose the folder but keep the size of
        // 1.
        for (const QString& bad : {u""_s, u"."_s, u".."_s, u"..\\\\.."_s, u"a/b"_s, u"/opt"_s}) {
            QTest::addRow("installdir '%s'", qPrintable(bad))
                << quoted(bad) << quoted(u"1"_s) << std::optional<QString>()
                << std::optional<qint64>(1);
        }
    }

    void manifestFields() {
        QFETCH(QString, installDir);
        QFETCH(QString, sizeOnDisk);
        QFETCH(std::optional<QString>, expectedDir);
        QFETCH(std::optional<qint64>, expectedSize);
        const auto game = korvane::steamGameFromManifest(
            manifest(u"220"_s, u" Half-Life 2 "_s, quoted(u"4"_s), installDir, sizeOnDisk).toUtf8(),
            u"S"_s);
        QVERIFY(game);
        QCOMPARE(game->source, u"steam"_s);
        QCOMPARE(game->id, u"220"_s);
        QCOMPARE(game->name, u"Half-Life 2"_s);
        QCOMPARE(game->launchUri, u"steam://rungameid/220"_s);
        QCOMPARE(game->installDir, expectedDir);
        QCOMPARE(game->sizeBytes, expectedSize);
    }

private:
    QString steamPath() const { return root_.path() + u"/steam"_s; }

    QTemporaryDir root_;
};

QTEST_GUILESS_MAIN(SteamScanTest)
#include "tst_steam_scan.moc"
