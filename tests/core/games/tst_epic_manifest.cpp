/*
 * Checks how korvane::epicGameFromManifest turns the bytes of one Epic manifest into an optional
 * LocalGame under a given PathStyle. The reads table pairs JSON text with either the expected game
 * or an empty optional; it covers category filtering, incomplete installs, field types, repeated
 * and nested keys, and input that is not a JSON object. Every reads row uses the Windows path
 * style. The installFolders table builds a minimal manifest in which only InstallLocation varies,
 * then compares the resulting installDir under both the Windows and the POSIX style.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "core/games/epic_manifest.h"

using namespace Qt::StringLiterals;
using korvane::LocalGame;
using korvane::PathStyle;

namespace {

// JSON written with ` for " so the table stays readable.
QByteArray j(const char* text) {
    // Every backtick becomes a double quote, so no table row can hold a literal backtick. For
    // example, j("{`a`: 1}") yields {"a": 1}.
    return QByteArray(text).replace('`', '"');
}

}  // namespace

class EpicManifestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<LocalGame>>("expected");
        // Builds an expected game with source "epic" and a launch URI made by pasting the id in
        // raw. Only ids that need no escaping may use this helper, which is why the escaping row
        // writes its URI out in full.
        const auto game = [](const QString& id, const QString& name, std::optional<QString> dir,
                             std::optional<qint64> size) {
            return std::optional<LocalGame>(LocalGame{
                u"epic"_s, id, name,
                u"com.epicgames.launcher://apps/"_s + id + u"?action=launch&silent=true"_s,
                std::move(dir), size});
        };
        // The expected value for every row whose manifest must be rejected outright.
        const std::optional<LocalGame> none;

        // The leading and trailing blanks of the display name are trimmed away. The forward
        // slashes of InstallLocation come back as backslashes under the Windows style. The size is
        // larger than 32 bits and is kept whole as a qint64. The row is accepted because one
        // category is "games".
        QTest::newRow("full")
            << j("{`DisplayName`: ` Fortnite `, `AppName`: `Fortnite`,\n            "
                 "`AppCategories`: [`public`, `games`, `applications`], `bIsIncompleteInstall`: "
                 "false,\n            `InstallLocation`: `C:/Program Files/Epic Games/Fortnite`, "
                 "`InstallSize`: 32541523968}")
            << game(u"Fortnite"_s, u"Fortnite"_s, u"C:\\Program Files\\Epic Games\\Fortnite"_s,
                    32541523968);
        // A capitalised "Games" still counts, so the match on the games category ignores letter
        // case.
        QTest::newRow("public and Games") << j("{`DisplayName`: `Alan Wake 2`, `AppName`: `Dill`, "
                                               "`AppCategories`: [`public`, `Games`]}")
                                          << game(u"Dill"_s, u"Alan Wake 2"_s, {}, {});
        // A non-empty category list with no games entry rejects the manifest, while a missing
        // list, an empty list or a non-list value (next three rows) accepts it.
        QTest::newRow("public and applications")
            << j("{`DisplayName`: `Unreal Engine`, `AppName`: `UE_5.3`, `AppCategories`: "
                 "[`public`, `applications`]}")
            << none;
        QTest::newRow("no categories")
            << j("{`DisplayName`: `Old`, `AppName`: `Old`}") << game(u"Old"_s, u"Old"_s, {}, {});
        QTest::newRow("empty categories")
            << j("{`DisplayName`: `Old`, `AppName`: `Old`, `AppCategories`: []}")
            << game(u"Old"_s, u"Old"_s, {}, {});
        QTest::newRow("categories not a list")
            << j("{`DisplayName`: `Old`, `AppName`: `Old`, `AppCategories`: `apps`}")
            << game(u"Old"_s, u"Old"_s, {}, {});
        // Only a JSON true rejects the manifest; the next row shows that the text "true" is not
        // taken as the flag.
        QTest::newRow("incomplete install") << j("{`DisplayName`: `Rocket League`, `AppName`: "
                                                 "`Sugar`, `bIsIncompleteInstall`: true}")
                                            << none;
        QTest::newRow("incomplete flag as text") << j("{`DisplayName`: `Rocket League`, `AppName`: "
                                                      "`Sugar`, `bIsIncompleteInstall`: `true`}")
                                                 << game(u"Sugar"_s, u"Rocket League"_s, {}, {});
        // In the launch URI the AppName is percent-encoded: a blank becomes %20, ':' becomes %3A,
        // '/' becomes %2F and a non-ASCII letter becomes its UTF-8 bytes, while ! * ' ( ) ~ - _ .
        // stay literal. The id itself stays unencoded.
        QTest::newRow("AppName with a blank and other signs")
            << j("{`DisplayName`: `Test`, `AppName`: `My Game:1/2 ü!*'()~-_.`}")
            << std::optional<LocalGame>(LocalGame{
                   u"epic"_s,
                   u"My Game:1/2 ü!*'()~-_."_s,
                   u"Test"_s,
                   u"com.epicgames.launcher://apps/My%20Game%3A1%2F2%20%C3%BC!*'()~-_.?action=launch&silent=true"_s,
                   {},
                   {}});
        // The last occurrence of each key wins. That gives the name "Last", a false incomplete
        // flag, AppCategories as a non-list text (so accepted), and an InstallSize of null (so no
        // size).
        QTest::newRow("a repeated key keeps its last value")
            << j("{`DisplayName`: `First`, `AppName`: `X`, `bIsIncompleteInstall`: true,\n"
                 "`DisplayName`: `Last`, `bIsIncompleteInstall`: false, `AppCategories`: "
                 "[`applications`], `AppCategories`: `apps`, `InstallSize`: 7, `InstallSize`: "
                 "null}")
            << game(u"X"_s, u"Last"_s, {}, {});
        // Only top-level keys are read. An inner object's DisplayName and a listed object's
        // numeric InstallLocation neither supply values nor reject the manifest, unlike a
        // top-level numeric InstallLocation.
        QTest::newRow("keys of nested values are not the manifest's")
            << j("{`Meta`: {`DisplayName`: `Inner`, `AppName`: `Inner`, `InstallSize`: `x`},\n"
                 "`DisplayName`: `Outer`, `AppName`: `Outer`, `List`: [{`InstallLocation`: 1}]}")
            << game(u"Outer"_s, u"Outer"_s, {}, {});
        // A "games" found inside a nested list or object is not a category entry, so this
        // non-empty list has none and is rejected.
        QTest::newRow("games nested in a category is no category")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `AppCategories`: [[`games`], "
                 "{`c`: `games`}]}")
            << none;
        // DisplayName must be a JSON string that is not blank after trimming, and AppName must be
        // a non-empty JSON string; each of the next rows breaks one of these rules.
        QTest::newRow("DisplayName a number")
            << j("{`DisplayName`: 5, `AppName`: `Numeric`}") << none;
        QTest::newRow("DisplayName blank")
            << j("{`DisplayName`: `  `, `AppName`: `Blank`}") << none;
        QTest::newRow("AppName missing") << j("{`DisplayName`: `X`}") << none;
        QTest::newRow("AppName a number") << j("{`DisplayName`: `X`, `AppName`: 7}") << none;
        QTest::newRow("AppName empty") << j("{`DisplayName`: `X`, `AppName`: ``}") << none;
        // An InstallLocation of the wrong type rejects the whole manifest, whereas null (next row)
        // only leaves installDir unset.
        QTest::newRow("InstallLocation a number")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `InstallLocation`: 3}") << none;
        QTest::newRow("InstallLocation null, size null")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `InstallLocation`: null, `InstallSize`: "
                 "null}")
            << game(u"X"_s, u"X"_s, {}, {});
        // A text size rejects the manifest. A real number is truncated, so 12.9 becomes 12. A
        // negative size or one beyond the qint64 range, such as 1e300, keeps the game but drops
        // its size.
        QTest::newRow("InstallSize a text")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `InstallSize`: `12`}") << none;
        QTest::newRow("InstallSize a real")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `InstallSize`: 12.9}")
            << game(u"X"_s, u"X"_s, {}, 12);
        QTest::newRow("InstallSize negative")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `InstallSize`: -1}")
            << game(u"X"_s, u"X"_s, {}, {});
        QTest::newRow("InstallSize out of range")
            << j("{`DisplayName`: `X`, `AppName`: `X`, `InstallSize`: 1e300}")
            << game(u"X"_s, u"X"_s, {}, {});
        // The top level must be a JSON object: a list, truncated JSON or bytes that are not UTF-8
        // all give no game.
        QTest::newRow("a list") << j("[{`DisplayName`: `X`, `AppName`: `X`}]") << none;
        QTest::newRow("not JSON") << QByteArray("{\"DisplayName\": \"X\", ") << none;
        QTest::newRow("not UTF-8")
            << QByteArray("{\"DisplayName\": \"X\xff\", \"AppName\": \"X\"}") << none;
    }

    void reads() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<LocalGame>, expected);
        // Every reads row is judged under PathStyle::windows.
        QCOMPARE(korvane::epicGameFromManifest(json, PathStyle::windows), expected);
    }

    // The install folder is where the process check looks for the running game: it must be
    // one folder of this system, never a root that every process starts from.
    void installFolders_data() {
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<QString>("location");
        QTest::addColumn<std::optional<QString>>("expected");
        // Each helper adds a row with the style fixed and a "Windows, " or "Linux, " prefix, so
        // one table holds both styles.
        const auto windows = [](const char* name, const QString& location,
                                std::optional<QString> expected) {
            QTest::addRow("Windows, %s", name) << PathStyle::windows << location << expected;
        };
        const auto posix = [](const char* name, const QString& location,
                              std::optional<QString> expected) {
            QTest::addRow("Linux, %s", name) << PathStyle::posix << location << expected;
        };
        const std::optional<QString> none;
        // Forward slashes become backslashes, and a share keeps its leading double backslash.
        windows("forward slashes", u"D:/Epic Games/Fortnite"_s, u"D:\\Epic Games\\Fortnite"_s);
        windows("on a share", u"//nas/games/X"_s, u"\\\\nas\\games\\X"_s);
        // ".." segments are resolved before the root check. So "C:\Games\.." reaches "C:\" and is
        // refused like a bare drive root, and climbing above the drive is refused too.
        windows("drive root", u"C:\\"_s, none);
        windows("drive root with a slash", u"C:/"_s, none);
        windows("climbs to the drive root", u"C:\\Games\\.."_s, none);
        windows("climbs above the drive", u"C:\\Games\\..\\.."_s, none);
        // Paths without a drive or share, including a POSIX absolute path, are not folders of a
        // Windows system.
        windows("empty", QString(), none);
        windows("relative", u"../.."_s, none);
        windows("a Linux folder", u"/home/sara/Games/X"_s, none);
        // Under POSIX an absolute path is kept unchanged. Both "/" and "/home/..", which resolves
        // to "/", are refused, and a drive-letter path counts as relative.
        posix("absolute", u"/home/sara/Games/Fortnite"_s, u"/home/sara/Games/Fortnite"_s);
        posix("file-system root", u"/"_s, none);
        posix("climbs to the root", u"/home/.."_s, none);
        posix("empty", QString(), none);
        posix("relative", u"Games/X"_s, none);
        posix("a Windows folder", u"C:\\Games\\X"_s, none);
    }

    void installFolders() {
        QFETCH(PathStyle, style);
        QFETCH(QString, location);
        QFETCH(std::optional<QString>, expected);
        // Only InstallLocation varies. The QVERIFY then shows that a refused location clears
        // installDir but never rejects the game itself.
        QJsonObject manifest{
            {u"DisplayName"_s, u"X"_s}, {u"AppName"_s, u"X"_s}, {u"InstallLocation"_s, location}};
        const auto game = korvane::epicGameFromManifest(QJsonDocument(manifest).toJson(), style);
        QVERIFY(game);
        QCOMPARE(game->installDir, expected);
    }
};

QTEST_GUILESS_MAIN(EpicManifestTest)
#include "tst_epic_manifest.moc"
