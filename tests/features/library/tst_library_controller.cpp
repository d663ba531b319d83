/*
 * Tests LibraryController against a scripted platform server and a FakeMachine. The controller
 * scans local Steam and Epic games and reports the device and its games. It fetches the platform's
 * games and merges them with the local ones, launches through the system opener and tracks play
 * through repeated process checks. Each check can produce a PATCH report of the game being played.
 * Fixture supplies a signed-in session with consent stored, default successful routes and a shared
 * FakeMachine whose collaborators feed the controller. Hold objects pause scans, checks or
 * openings to test overlapping calls. Tests compare the requests under /user-devices, the status,
 * changed signals and the machine's counters.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <let_periods_pass.h>
#include <platform_session.h>

#include "fake_machine.h"
#include "features/library/library_controller.h"
#include "features/library/merge_library.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Expected when no tokens exist, or when renewing them has failed.
const QString kSessionEnded = u"نشست تو تمام شده؛ دوباره وارد شو"_s;
// The scan's generic message when an answer has an unexpected shape.
const QString kScanFailed =
    u"اسکن بازی‌ها ناموفق بود؛ دوباره تلاش کن"_s;
// Ends in a space because sent() joins method, target and body with spaces; the JSON body follows.
const QByteArray kPlaying = "PATCH /user-devices/playing ";

// The launch URI is built from the Steam id. The install folder is optional, and play tracking
// checks a process only when a folder is set.
LocalGame steamGame(const QString& id, const QString& name, std::optional<QString> folder = {}) {
    return {u"steam"_s, id, name, u"steam://rungameid/"_s + id, std::move(folder), std::nullopt};
}

LocalGame epicGame(const QString& appName, const QString& name) {
    return {u"epic"_s,
            appName,
            name,
            u"com.epicgames.launcher://apps/"_s + appName + u"?action=launch&silent=true"_s,
            std::nullopt,
            std::nullopt};
}

// Only the id, title and optional external source and id are set; the merge joins on these.
LibraryGame platformGame(const QString& id, const QString& title,
                         std::optional<QString> source = {}, std::optional<QString> external = {}) {
    LibraryGame game;
    game.id = id;
    game.title = title;
    game.externalSource = std::move(source);
    game.externalId = std::move(external);
    return game;
}

// With a gameId, the local game is joined to a platform game of the same title.
LibraryEntry entryOf(LocalGame local, std::optional<QString> gameId = {}) {
    std::optional<LibraryGame> game;
    if (gameId) {
        game = platformGame(*gameId, local.name);
    }
    return {std::move(local), std::move(game)};
}

// A signed-in session over the fake platform with the consent given, and a fake machine.
struct Fixture : PlatformSession {
    // Shared because the collaborator lambdas capture it and may run after a controller is gone.
    std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();

    // Consent is stored before anything else, so every controller starts idle. routed=false leaves
    // routing to tests that install their own handler.
    explicit Fixture(bool signedIn = true, bool routed = true) {
        prefs->setBoolean(u"library.consent"_s, true);
        if (signedIn) {
            signIn();
        }
        if (!routed) {
            return;
        }
        // Default successful answers for each library endpoint.
        server.route("POST", "/user-devices/sync", FakeReply::json(200, R"({"ok":true})"));
        server.route("GET", "/user-devices/my-games", FakeReply::json(200, "[]"));
        server.route("PATCH", "/user-devices/playing", FakeReply::json(200, R"({"ok":true})"));
    }

    std::unique_ptr<LibraryController> controller() {
        // Each call makes a new controller over the same session and machine.
        return std::make_unique<LibraryController>(session, collaboratorsOf(machine));
    }

    // The library's requests: method, target, bearer token and body.
    QList<QByteArray> sent() const {
        // Filters to /user-devices, so login and refresh requests stay out. A GET line ends in a
        // space because its body is empty.
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            if (request.path().startsWith("/user-devices")) {
                lines.append(request.method + ' ' + request.target + ' ' + request.body);
            }
        }
        return lines;
    }

    QList<QByteArray> bearers() const {
        QList<QByteArray> tokens;
        for (const RecordedRequest& request : server.requests()) {
            if (request.path().startsWith("/user-devices")) {
                // A request without an Authorization header shows up as an empty entry, not as a
                // missing one.
                tokens.append(request.header("Authorization").value_or(QByteArray()));
            }
        }
        return tokens;
    }

    // Waits until the platform has seen `count` library requests.
    bool awaitSent(qsizetype count) {
        return QTest::qWaitFor([&] { return sent().size() >= count; }, 30000);
    }
};

}  // namespace

class LibraryControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only a stored boolean true counts as consent; the texts "1" and "yes" do not.
    void storedConsentDecidesTheStart_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("idle");
        QTest::newRow("none") << QVariant() << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("text 1") << QVariant(u"1"_s) << false;
        QTest::newRow("text yes") << QVariant(u"yes"_s) << false;
        QTest::newRow("true") << QVariant(true) << true;
    }

    void storedConsentDecidesTheStart() {
        QFETCH(QVariant, stored);
        QFETCH(bool, idle);
        Fixture f;
        f.prefs->remove(u"library.consent"_s);
        if (stored.typeId() == QMetaType::Bool) {
            f.prefs->setBoolean(u"library.consent"_s, stored.toBool());
        } else if (stored.isValid()) {
            f.prefs->setString(u"library.consent"_s, stored.toString());
        }
        // A new run reads the store from its file.
        f.prefs = Prefs::openFile(f.dir.filePath(u"prefs.ini"_s));
        // Built by hand because Fixture's session still refers to the old prefs.
        Session session(*f.prefs, f.api, f.secrets);
        LibraryController library(session, collaboratorsOf(f.machine));
        // The status is decided at construction from the stored consent.
        QCOMPARE(library.status(), idle ? LibraryStatus::idle : LibraryStatus::needsConsent);
    }

    void withoutConsentNothingScans() {
        Fixture f;
        f.prefs->remove(u"library.consent"_s);
        auto library = f.controller();
        QSignalSpy changes(library.get(), &LibraryController::changed);

        // Without consent both calls return at once: no scan, no changed signal, no request.
        test::waitFor(library->scan());
        test::waitFor(library->scanIfIdle());

        QCOMPARE(library->status(), LibraryStatus::needsConsent);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(f.machine->scans, 0);
        QVERIFY(f.server.requests().isEmpty());
    }

    void consentStoresAndScans() {
        Fixture f;
        f.prefs->remove(u"library.consent"_s);
        f.machine->games = {steamGame(u"570"_s, u"Dota 2"_s)};
        auto library = f.controller();
        QList<LibraryStatus> seen;
        // Records the status at each changed signal, so both the order and the count are checked.
        connect(library.get(), &LibraryController::changed, library.get(),
                [&] { seen.append(library->status()); });

        test::waitFor(library->acceptConsentAndScan());

        // Consent is persisted as a boolean, which is the only form the start accepts.
        QCOMPARE(f.prefs->boolean(u"library.consent"_s), std::optional(true));
        QCOMPARE(seen, (QList<LibraryStatus>{LibraryStatus::idle, LibraryStatus::scanning,
                                             LibraryStatus::ready}));
        QCOMPARE(library->entries().size(), 1);
    }

    void aScanRunsOnce() {
        Fixture f;
        auto hold = std::make_unique<Hold>();
        // Holds the machine's scan open so a second call arrives while the first is running.
        f.machine->scanHold = hold.get();
        auto library = f.controller();
        QSignalSpy changes(library.get(), &LibraryController::changed);

        // The status becomes scanning synchronously, before the held scan has answered.
        auto first = library->scanIfIdle();
        QCOMPARE(library->status(), LibraryStatus::scanning);
        // Calls made during a running scan return without scanning again.
        test::waitFor(library->scan());
        test::waitFor(library->scanIfIdle());
        // Only the switch to scanning has been signalled so far.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(f.machine->scans, 1);

        hold->release();
        QVERIFY(QTest::qWaitFor([&] { return library->status() == LibraryStatus::ready; }));
        // scanIfIdle scans only from idle; once the status is ready it does nothing.
        test::waitFor(library->scanIfIdle());
        QCOMPARE(f.machine->scans, 1);
    }

    void scanReportsTheMachine_data() {
        QTest::addColumn<double>("ramGb");
        QTest::addColumn<bool>("hasGpu");
        QTest::addColumn<QByteArray>("body");
        // A whole 16.0 stays "16.0" in the report. Steam ids and Epic names keep the scan's order.
        QTest::newRow("whole memory, with a video controller")
            << 16.0 << true
            << QByteArray(
                   R"({"deviceId":"dev-1","deviceName":"desk","os":"Windows 11","cpu":"Ryzen 7",)"
                   R"("cpuCores":8,"ramGb":16.0,"gpu":"RTX 3060","steamAppIds":["570","440"],)"
                   R"("epicTitles":["Fortnite Game"]})");
        // 15.9 is reported as is. Without a video controller the gpu key is left out entirely.
        QTest::newRow("memory with a fraction, no video controller")
            << 15.9 << false
            << QByteArray(
                   R"({"deviceId":"dev-1","deviceName":"desk","os":"Windows 11","cpu":"Ryzen 7",)"
                   R"("cpuCores":8,"ramGb":15.9,"steamAppIds":["570","440"],)"
                   R"("epicTitles":["Fortnite Game"]})");
    }

    void scanReportsTheMachine() {
        QFETCH(double, ramGb);
        QFETCH(bool, hasGpu);
        QFETCH(QByteArray, body);
        Fixture f;
        f.machine->specs.ramGb = ramGb;
        if (!hasGpu) {
            f.machine->specs.gpu.reset();
        }
        // In the scan's order, which the report keeps.
        f.machine->games = {steamGame(u"570"_s, u"Dota 2"_s),
                            epicGame(u"Fortnite"_s, u"Fortnite Game"_s),
                            steamGame(u"440"_s, u"Team Fortress 2"_s)};
        // The platform's game carries Steam id 570, so that local game is joined and shows the
        // platform's title.
        f.server.route("GET", "/user-devices/my-games",
                       FakeReply::json(200, R"j([{"id":"g1","title":"Dota 2 (platform)",)j"
                                            R"j("externalSource":"steam","externalId":"570"}])j"));
        auto library = f.controller();
        QSignalSpy changes(library.get(), &LibraryController::changed);

        test::waitFor(library->scan());

        // The device sync comes before the games fetch; the GET's empty body leaves a trailing
        // space.
        QCOMPARE(f.sent(), (QList<QByteArray>{"POST /user-devices/sync " + body,
                                              "GET /user-devices/my-games "}));
        QCOMPARE(f.bearers(), (QList<QByteArray>{"Bearer a1", "Bearer a1"}));
        QCOMPARE(library->status(), LibraryStatus::ready);
        // Two changes: to scanning, then to ready.
        QCOMPARE(changes.count(), 2);
        QStringList titles;
        for (const LibraryEntry& entry : library->entries()) {
            titles.append(entry.title());
        }
        // In local-name order; only the joined entry shows the platform's title.
        QCOMPARE(titles,
                 (QStringList{u"Dota 2 (platform)"_s, u"Fortnite Game"_s, u"Team Fortress 2"_s}));
    }

    void mergeJoinsAndSorts_data() {
        QTest::addColumn<QList<LocalGame>>("local");
        QTest::addColumn<QList<LibraryGame>>("platform");
        QTest::addColumn<QStringList>("joined");  // local name -> platform id, in order

        const QList<LocalGame> portal = {steamGame(u"620"_s, u"Portal 2"_s)};
        // A Steam id match wins over a record whose title matches.
        QTest::newRow("Steam id joins despite another title")
            << portal
            << QList<LibraryGame>{platformGame(u"g1"_s, u"Portal 2"_s),
                                  platformGame(u"g2"_s, u"Other"_s, u"steam"_s, u"620"_s)}
            << QStringList{u"Portal 2=g2"_s};
        // The source must be exactly "steam", so this record joins by title only, and its title
        // differs.
        QTest::newRow("\"Steam\" in another case joins by title only")
            << portal << QList<LibraryGame>{platformGame(u"g2"_s, u"Other"_s, u"Steam"_s, u"620"_s)}
            << QStringList{u"Portal 2="_s};
        // An id without a match falls back to a case-insensitive title match.
        QTest::newRow("a Steam id without a match falls back to the title")
            << portal
            << QList<LibraryGame>{platformGame(u"g1"_s, u"portal 2"_s),
                                  platformGame(u"g2"_s, u"Other"_s, u"steam"_s, u"999"_s)}
            << QStringList{u"Portal 2=g1"_s};
        // Among several case-insensitive title matches, the later record wins.
        QTest::newRow("the later of equal titles wins")
            << portal
            << QList<LibraryGame>{platformGame(u"g1"_s, u"PORTAL 2"_s),
                                  platformGame(u"g2"_s, u"portal 2"_s)}
            << QStringList{u"Portal 2=g2"_s};
        // One platform record may join several local games.
        QTest::newRow("an Epic and a Steam game of one name share a record")
            << QList<LocalGame>{epicGame(u"Ctrl"_s, u"Control"_s),
                                steamGame(u"870780"_s, u"Control"_s)}
            << QList<LibraryGame>{platformGame(u"g1"_s, u"control"_s)}
            << QStringList{u"Control=g1"_s, u"Control=g1"_s};
        // External ids are used only for local Steam games.
        QTest::newRow("Epic games never join by a Steam id")
            << QList<LocalGame>{epicGame(u"620"_s, u"Portal 2 Epic"_s)}
            << QList<LibraryGame>{platformGame(u"g2"_s, u"Other"_s, u"steam"_s, u"620"_s)}
            << QStringList{u"Portal 2 Epic="_s};
        // Sorted by local name without regard to case (A, b, c); the platform title plays no part.
        QTest::newRow("sorted by the local name, not the title")
            << QList<LocalGame>{steamGame(u"1"_s, u"b"_s), steamGame(u"2"_s, u"A"_s),
                                steamGame(u"3"_s, u"c"_s)}
            << QList<LibraryGame>{platformGame(u"g1"_s, u"Zeta"_s, u"steam"_s, u"2"_s)}
            << QStringList{u"A=g1"_s, u"b="_s, u"c="_s};
    }

    void mergeJoinsAndSorts() {
        QFETCH(QList<LocalGame>, local);
        QFETCH(QList<LibraryGame>, platform);
        QFETCH(QStringList, joined);
        QStringList actual;
        for (const LibraryEntry& entry : mergeLibrary(local, platform)) {
            // Writes name=id, with an empty id for an entry that has no platform game.
            actual.append(entry.local.name + u'=' + (entry.game ? entry.game->id : QString()));
        }
        QCOMPARE(actual, joined);
    }

    void titleFallsBackToTheLocalName() {
        LibraryEntry entry = entryOf(steamGame(u"1"_s, u"Local"_s), u"g1"_s);
        entry.game->title.clear();
        // An empty platform title falls back to the local name.
        QCOMPARE(entry.title(), u"Local"_s);
        // The key is the local source and id joined by a colon.
        QCOMPARE(entry.key(), u"steam:1"_s);
    }

    // The token wrapper, seen through the scan.
    void authorisedCalls_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QList<int>>("syncStatuses");  // answers to the device reports in turn
        QTest::addColumn<int>("refreshStatus");
        QTest::addColumn<QByteArray>("gamesAnswer");
        QTest::addColumn<QList<QByteArray>>("bearers");
        QTest::addColumn<QString>("error");  // empty: the scan succeeds
        QTest::addColumn<bool>("stillSignedIn");

        const QByteArray games = "[]";
        // With no tokens nothing is sent and the scan fails with the session-ended message.
        QTest::newRow("no token: nothing sent") << false << QList<int>() << 200 << games
                                                << QList<QByteArray>() << kSessionEnded << false;
        // A 401 triggers one renewal with the stored refresh token. The sync is retried with a2,
        // and the games fetch also uses a2.
        QTest::newRow("401, renewed: one retry with the new token")
            << true << QList<int>{401, 200} << 200 << games
            << QList<QByteArray>{"Bearer a1", "Bearer a2", "Bearer a2"} << QString() << true;
        // A 401 after a renewal is not renewed again; the second answer's message is shown.
        QTest::newRow("401 twice: no second renewal")
            << true << QList<int>{401, 401} << 200 << games
            << QList<QByteArray>{"Bearer a1", "Bearer a2"} << u"expired 2"_s << true;
        // If renewal is refused, the session is signed out but the error keeps the first 401's
        // message.
        QTest::newRow("renewal refused: signed out, the first message kept")
            << true << QList<int>{401} << 401 << games << QList<QByteArray>{"Bearer a1"}
            << u"expired 1"_s << false;
        // Other failures show their own message and attempt no renewal.
        QTest::newRow("another failure: its message, no renewal")
            << true << QList<int>{500} << 200 << games << QList<QByteArray>{"Bearer a1"}
            << u"broken 1"_s << true;
        // An object where an array is expected yields kScanFailed, not a server message.
        QTest::newRow("a games answer of the wrong shape: the scan's own message")
            << true << QList<int>{200} << 200 << QByteArray(R"({"games":[]})")
            << QList<QByteArray>{"Bearer a1", "Bearer a1"} << kScanFailed << true;
    }

    void authorisedCalls() {
        QFETCH(bool, signedIn);
        QFETCH(QList<int>, syncStatuses);
        QFETCH(int, refreshStatus);
        QFETCH(QByteArray, gamesAnswer);
        QFETCH(QList<QByteArray>, bearers);
        QFETCH(QString, error);
        QFETCH(bool, stillSignedIn);
        // routed=false because the handler below replaces every route.
        Fixture f(signedIn, false);
        // Stored so a renewal can be attempted after a 401.
        f.secrets.entries.insert(u"launcher.refreshToken"_s, u"r1"_s);
        int syncs = 0;
        f.server.setHandler([&](const RecordedRequest& request) {
            if (request.path() == "/user-devices/sync") {
                // Statuses beyond the list default to 200. The message is numbered by attempt, so
                // the first 401 reads "expired 1".
                const int status = syncStatuses.value(syncs++, 200);
                const QByteArray message = status == 401 ? "expired " : "broken ";
                return FakeReply::json(
                    status, R"({"message":")" + message + QByteArray::number(syncs) + R"("})");
            }
            if (request.path() == "/auth/refresh") {
                // Any renewal answer carries a2/r2; only the status decides whether it counts.
                return FakeReply::json(refreshStatus,
                                       R"({"accessToken":"a2","refreshToken":"r2"})");
            }
            if (request.path() == "/user-devices/my-games") {
                return FakeReply::json(200, gamesAnswer);
            }
            // Any other path answers 404.
            return FakeReply::json(404, "{}");
        });
        auto library = f.controller();
        // Entries of an earlier scan survive a failed one.
        f.machine->games = {steamGame(u"570"_s, u"Dota 2"_s)};

        test::waitFor(library->scan());

        QCOMPARE(f.bearers(), bearers);
        // The error is empty when the scan succeeds.
        QCOMPARE(library->error().value_or(QString()), error);
        QCOMPARE(library->status(), error.isEmpty() ? LibraryStatus::ready : LibraryStatus::error);
        // Tokens remain unless the renewal was refused.
        QCOMPARE(f.session.tokens().has_value(), stillSignedIn);
    }

    void aFailedScanKeepsTheEntries() {
        Fixture f;
        f.machine->games = {steamGame(u"570"_s, u"Dota 2"_s)};
        auto library = f.controller();
        test::waitFor(library->scan());
        // Only the second scan's sync fails.
        f.server.route("POST", "/user-devices/sync", FakeReply::json(500, R"({"message":"down"})"));

        test::waitFor(library->scan());

        // The failed scan sets the error status and message, yet keeps the entry from the first
        // scan.
        QCOMPARE(library->status(), LibraryStatus::error);
        QCOMPARE(library->error(), std::optional(u"down"_s));
        QCOMPARE(library->entries().size(), 1);
    }

    void launchOpensOnlyGameAddresses_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("opens");
        // The plain Steam run form with only an id is accepted.
        QTest::newRow("Steam") << u"steam://rungameid/570"_s << true;
        // The Epic form is accepted only with exactly this query.
        QTest::newRow("Epic")
            << u"com.epicgames.launcher://apps/Fort%20nite?action=launch&silent=true"_s << true;
        // Anything after the id is refused, as are other Steam commands, other schemes, changed
        // queries and unparsable or empty text.
        QTest::newRow("Steam with arguments") << u"steam://rungameid/570//+connect x"_s << false;
        QTest::newRow("another Steam command") << u"steam://uninstall/570"_s << false;
        QTest::newRow("a local file") << u"file:///c:/x.exe"_s << false;
        QTest::newRow("a web address") << u"https://example.com/"_s << false;
        QTest::newRow("Epic without its query")
            << u"com.epicgames.launcher://apps/Fortnite"_s << false;
        QTest::newRow("Epic with more query")
            << u"com.epicgames.launcher://apps/Fortnite?action=launch&silent=true&x=1"_s << false;
        QTest::newRow("not an address") << u"http://[::1"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void launchOpensOnlyGameAddresses() {
        QFETCH(QString, uri);
        QFETCH(bool, opens);
        Fixture f;
        auto library = f.controller();
        LocalGame game = steamGame(u"570"_s, u"Dota 2"_s);
        game.launchUri = uri;

        // launch returns whether the game was opened.
        QCOMPARE(test::waitFor(library->launch(entryOf(game, u"g1"_s))), opens);

        // A refused URI never reaches the opener and sends no report.
        QCOMPARE(f.machine->opened.size(), opens ? 1 : 0);
        QCOMPARE(library->playing().has_value(), opens);
        if (opens) {
            // The start report is sent after launch returns, so it is awaited here.
            QVERIFY(f.awaitSent(1));
        }
        // Checks that no request is still outstanding before they are counted.
        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.sent().size(), opens ? 1 : 0);
    }

    void aLaunchTheSystemRefusesChangesNothing() {
        Fixture f;
        f.machine->opens = false;
        auto library = f.controller();
        QSignalSpy changes(library.get(), &LibraryController::changed);

        // A folder is given, so a process check would have started had the opening succeeded.
        QVERIFY(!test::waitFor(
            library->launch(entryOf(steamGame(u"570"_s, u"Dota 2"_s, u"/g"_s), u"g1"_s))));

        QVERIFY(allAnswered(f.http));
        QVERIFY(!library->playing());
        QCOMPARE(changes.count(), 0);
        QVERIFY(f.server.requests().isEmpty());
        // After a failed opening nothing is tracked or reported and no check runs.
        QVERIFY(f.machine->checkedFolders.isEmpty());
    }

    void playTracking_data() {
        QTest::addColumn<std::optional<QString>>("folder");
        QTest::addColumn<QList<int>>("runningAt");  // per tick: 1 running, 0 not
        QTest::addColumn<qint64>("elapsedMs");      // since the launch, at every check's end
        QTest::addColumn<bool>("stopped");

        const std::optional<QString> folder = u"/games/dota"_s;
        // Seen running, then gone: stopped on the first check that misses it, whatever the elapsed
        // time.
        QTest::newRow("seen, then gone: stopped at once")
            << folder << QList<int>{1, 0} << qint64(1000) << true;
        QTest::newRow("still running") << folder << QList<int>{1, 1, 1} << qint64(500000) << false;
        // A game never seen is kept through a grace of 120 s, inclusive, so exactly 120000 ms is
        // not enough to stop it.
        QTest::newRow("never seen, 120 s exactly: kept")
            << folder << QList<int>{0, 0, 0} << qint64(120000) << false;
        // One millisecond past the grace, the first check stops a game it has never seen.
        QTest::newRow("never seen, past 120 s: stopped")
            << folder << QList<int>{0} << qint64(120001) << true;
        // Without a folder, or with an empty one, no process is checked and the game stays
        // playing.
        QTest::newRow("no folder: never checked")
            << std::optional<QString>() << QList<int>{0, 0} << qint64(500000) << false;
        QTest::newRow("an empty folder counts as none")
            << std::optional<QString>(u""_s) << QList<int>{0, 0} << qint64(500000) << false;
    }

    void playTracking() {
        QFETCH(std::optional<QString>, folder);
        QFETCH(QList<int>, runningAt);
        QFETCH(qint64, elapsedMs);
        QFETCH(bool, stopped);
        Fixture f;
        auto library = f.controller();
        QVERIFY(test::waitFor(
            library->launch(entryOf(steamGame(u"570"_s, u"Dota 2"_s, folder), u"g1"_s))));
        // The controller's clock reads machine->now, so this single jump is all the time that
        // passes for it.
        f.machine->now += std::chrono::milliseconds(elapsedMs);

        // Stops early once play has ended, since no further checks follow.
        for (int tick = 0; tick < runningAt.size() && library->playing(); ++tick) {
            // Set before the next check starts, because a check reads running at its start.
            f.machine->running = runningAt[tick] == 1;
            const qsizetype checks = f.machine->checkedFolders.size();
            if (folder.has_value() && !folder->isEmpty()) {
                // Waits for one more check; the poll period from collaboratorsOf is 10 ms.
                QTRY_VERIFY(f.machine->checkedFolders.size() > checks);
            } else {
                // Waits five poll periods and confirms that no check happened.
                letPeriodsPass(10ms, 5);
                QCOMPARE(f.machine->checkedFolders.size(), checks);
            }
        }

        // Polled, because the stop follows an asynchronous check.
        QTRY_COMPARE(!library->playing(), stopped);
        // One start report, plus an end report only if play stopped.
        QVERIFY(f.awaitSent(stopped ? 2 : 1));
        QVERIFY(allAnswered(f.http));
        QList<QByteArray> reports = {kPlaying + R"({"gameId":"g1"})"};
        if (stopped) {
            reports.append(kPlaying + R"({"gameId":null})");
        }
        QCOMPARE(f.sent(), reports);
    }

    void aLateCheckForAnEarlierLaunchIsDropped() {
        Fixture f;
        auto hold = std::make_unique<Hold>();
        // Holds the first launch's check after it has read running as true.
        f.machine->checkHold = hold.get();
        f.machine->running = true;
        auto library = f.controller();
        const LibraryEntry dota = entryOf(steamGame(u"570"_s, u"Dota 2"_s, u"/g/dota"_s), u"g1"_s);
        QVERIFY(test::waitFor(library->launch(dota)));
        // Waits until that held check has started.
        QVERIFY(QTest::qWaitFor([&] { return !f.machine->checkedFolders.isEmpty(); }));

        // Started again, the game takes its time to show up.
        f.machine->checkHold = nullptr;
        // Later checks return "not running" at once. The clock has not moved, so the game is still
        // within its grace.
        f.machine->running = false;
        // Relaunching the same game starts a new tracking run.
        QVERIFY(test::waitFor(library->launch(dota)));
        // The check of the first launch answers "running" only now.
        hold->release();
        // Waits for more than two checks beyond the count at release, all of them "not running".
        const qsizetype checks = f.machine->checkedFolders.size();
        QVERIFY(QTest::qWaitFor([&] { return f.machine->checkedFolders.size() > checks + 2; }));

        // Had it counted, the next "not running" would have ended the game.
        QVERIFY(library->playing());
    }

    void replacingAReportedGameClearsItsReport() {
        Fixture f;
        auto library = f.controller();
        QVERIFY(test::waitFor(library->launch(entryOf(steamGame(u"570"_s, u"Dota 2"_s), u"g1"_s))));
        // This game has no platform record, so it is not reported, and g1's report is cleared.
        QVERIFY(test::waitFor(library->launch(entryOf(steamGame(u"440"_s, u"TF2"_s)))));
        QVERIFY(f.awaitSent(2));

        // Stopping adds no report, since nothing is reported any more.
        test::waitFor(library->stopPlaying());

        QVERIFY(allAnswered(f.http));
        QCOMPARE(f.sent(), (QList<QByteArray>{kPlaying + R"({"gameId":"g1"})",
                                              kPlaying + R"({"gameId":null})"}));
    }

    void playReportsGoOneAfterAnother() {
        Fixture f;
        FakeReply slow = FakeReply::json(200, R"({"ok":true})");
        // Slow start report, to show that the end report waits for its answer.
        slow.delay = 150ms;
        f.server.route("PATCH", "/user-devices/playing", slow);
        QElapsedTimer clock;
        QList<qint64> arrivals;
        // Arrival times at the server; the two reports must arrive at least one answer delay
        // apart.
        connect(&f.server, &FakePlatformServer::requestReceived, this,
                [&] { arrivals.append(clock.elapsed()); });
        auto library = f.controller();
        clock.start();

        QVERIFY(test::waitFor(library->launch(entryOf(steamGame(u"570"_s, u"Dota 2"_s), u"g1"_s))));
        test::waitFor(library->stopPlaying());

        QCOMPARE(f.sent(), (QList<QByteArray>{kPlaying + R"({"gameId":"g1"})",
                                              kPlaying + R"({"gameId":null})"}));
        QCOMPARE(arrivals.size(), 2);
        // 140 rather than 150 leaves room for timer slack.
        QVERIFY2(arrivals[1] - arrivals[0] >= 140,
                 "the end was sent before the start was answered");
    }

    void stoppingSwallowsAFailedReport() {
        Fixture f;
        f.server.route("PATCH", "/user-devices/playing",
                       FakeReply::json(500, R"({"message":"down"})"));
        auto library = f.controller();
        QSignalSpy changes(library.get(), &LibraryController::changed);
        QVERIFY(test::waitFor(library->launch(entryOf(steamGame(u"570"_s, u"Dota 2"_s), u"g1"_s))));

        // The end report fails with 500, but stopping still completes.
        test::waitFor(library->stopPlaying());

        QVERIFY(!library->playing());
        // Two changes, launch and stop; the failed report adds no error.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(f.sent().size(), 2);
    }

    void disposeClearsTheReportWithoutWaiting() {
        Fixture f;
        auto library = f.controller();
        QSignalSpy changes(library.get(), &LibraryController::changed);
        QVERIFY(test::waitFor(
            library->launch(entryOf(steamGame(u"570"_s, u"Dota 2"_s, u"/g/dota"_s), u"g1"_s))));

        // dispose sends the end report without waiting for it, so the controller can be destroyed
        // at once.
        library->dispose();
        library.reset();

        // The end report still reaches the server after the controller is gone.
        QVERIFY(f.awaitSent(2));
        QCOMPARE(f.sent().last(), kPlaying + R"({"gameId":null})");
        // Only the launch was signalled; dispose emits no change.
        QCOMPARE(changes.count(), 1);
        const qsizetype checks = f.machine->checkedFolders.size();
        // After dispose, five poll periods pass with no process check.
        letPeriodsPass(10ms, 5);
        QCOMPARE(f.machine->checkedFolders.size(), checks);
    }

    void aScanOutlivedByItsControllerIsDropped_data() {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("disposed") << false;
        QTest::newRow("disposed and destroyed") << true;
    }

    void aScanOutlivedByItsControllerIsDropped() {
        QFETCH(bool, destroyed);
        Fixture f;
        auto hold = std::make_unique<Hold>();
        f.machine->scanHold = hold.get();
        f.machine->games = {steamGame(u"570"_s, u"Dota 2"_s)};
        auto library = f.controller();
        // The scan is held at the machine, after the controller has already set its scanning
        // status.
        auto scanning = library->scan();
        // Created after scan() started, so the switch to scanning is not counted.
        QSignalSpy changes(library.get(), &LibraryController::changed);

        library->dispose();
        if (destroyed) {
            library.reset();
        }
        // The held scan resumes after dispose and must neither send its sync nor touch the
        // controller.
        hold->release();
        test::waitFor(std::move(scanning));
        QVERIFY(allAnswered(f.http));

        // No sync and no games fetch reached the server at all.
        QVERIFY(f.server.requests().isEmpty());
        if (!destroyed) {
            QCOMPARE(changes.count(), 0);
            // Only when the controller still exists can its entries and signals be checked.
            QVERIFY(library->entries().isEmpty());
        }
    }

    void defaultPeriods() {
        const LibraryCollaborators with;
        // Default periods when none are given: a poll every 15 s and a 120 s grace. Tests use
        // collaboratorsOf's 10 ms poll instead.
        QCOMPARE(with.pollInterval, 15s);
        QCOMPARE(with.notSeenGrace, 120s);
    }
};

// A QCoreApplication is enough, since no window is shown.
QTEST_GUILESS_MAIN(LibraryControllerTest)
#include "tst_library_controller.moc"
