/*
 * Drives Updater through UpdaterFixture, which answers manifest and installer requests from a
 * local test server and records statuses, progress and launcher calls. The tests cover the
 * built-in settings, the check step, the timers, download with signature and hash checks,
 * timeouts, progress bounds, retries, refusals while busy, and the real detached launcher. Only
 * newer versions are offered, and manual checks report errors that background checks keep quiet.
 * waitFor runs the event loop until check, download or updateNow finishes; ShortBound picks which
 * timeout the fixture shortens.
 */
#include <QtTest>

#include <nlohmann/json.hpp>

#include "core/update/update_signature.h"
#include "finish_requests.h"
#include "updater_fixture.h"
#include "wait_for.h"

using korvane::InstallerLauncher;
using korvane::Updater;
using korvane::UpdaterSettings;
using korvane::UpdateStatus;
using korvane::test::FakeLauncher;
using korvane::test::installerBytes;
using korvane::test::kInstallerPath;
using korvane::test::kManifestPath;
using korvane::test::kSigningTag;
using korvane::test::ScriptedAnswer;
using korvane::test::sha256Hex;
using korvane::test::ShortBound;
using Fixture = korvane::test::UpdaterFixture;
using namespace std::chrono_literals;

class TestUpdater : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pins the built-in values: a 20-character tag ending in a bar, a 32-byte key in Base64, a
    // first check after 6 s, a period of 21600 s (6 hours), and the network and install timeouts.
    void defaultsAreTheBuiltInValues() {
        const UpdaterSettings settings;
        QVERIFY(settings.manifestUrl.toString().endsWith(kManifestPath));
        QCOMPARE(settings.currentVersion, QStringLiteral("0.3.0"));
        QCOMPARE(settings.signingTag.size(), 20);
        QVERIFY(settings.signingTag.endsWith('|'));
        QCOMPARE(QByteArray::fromBase64(settings.publicKey.toLatin1()).size(), 32);
        QCOMPARE(settings.firstCheckDelay, 6s);
        QCOMPARE(settings.checkPeriod, 21600s);
        QCOMPARE(settings.manifestTimeout, 15s);
        QCOMPARE(settings.installerHeadTimeout, 30s);
        QCOMPARE(settings.installerStallTimeout, 60s);
        QCOMPARE(settings.installDelay, 600ms);
    }

    void checkOffersOnlyNewerBuilds_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<UpdateStatus>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("newer, background")
            << QStringLiteral("0.3.1") << false << UpdateStatus::available << QString();
        QTest::newRow("newer, manual")
            << QStringLiteral("0.3.1") << true << UpdateStatus::available << QString();
        // Equal, older and equal-plus-build versions all leave the updater idle; only a manual
        // check reports "uptodate", while a background one keeps a null error.
        for (const char* version : {"0.3.0", "0.2.9", "0.3.0+5"}) {
            QTest::addRow("%s, background", version)
                << QString::fromLatin1(version) << false << UpdateStatus::idle << QString();
            QTest::addRow("%s, manual", version)
                << QString::fromLatin1(version) << true << UpdateStatus::idle
                << QStringLiteral("uptodate");
        }
    }
    void checkOffersOnlyNewerBuilds() {
        QFETCH(QString, version);
        QFETCH(bool, manual);
        QFETCH(UpdateStatus, status);
        QFETCH(QString, error);
        Fixture f;
        f.offer(installerBytes(10), version);
        korvane::test::waitFor(f.updater->check(manual));
        QCOMPARE(f.statuses.first(), UpdateStatus::checking);
        QCOMPARE(f.updater->status(), status);
        QCOMPARE(f.updater->error(), error);
        // Compares nullness too, because QCOMPARE treats a null and an empty QString as equal, and
        // background checks must leave the error null.
        QCOMPARE(f.updater->error().isNull(), error.isNull());
        QCOMPARE(f.updater->manifest().has_value(), status == UpdateStatus::available);
        if (f.updater->manifest()) {
            QCOMPARE(f.updater->manifest()->notes,
                     QStringList({QStringLiteral("one"), QStringLiteral("two")}));
        }
        // Lower-cases the raw request head so the header checks ignore case; the manifest request
        // must ask for JSON and bypass caches.
        const QByteArray head = f.server.requests().constFirst().toLower();
        QVERIFY(head.contains("\r\naccept: application/json"));
        QVERIFY(head.contains("\r\ncache-control: no-cache"));
    }

    // Every failed check withdraws an offer already made.
    void failedCheckWithdrawsTheOffer_data() {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("manual");
        // A fixture is built here only to reuse its manifest() helper for the rows.
        Fixture f;
        const auto withField = [&](const char* key, nlohmann::json value) {
            nlohmann::json document = f.manifest(QStringLiteral("0.3.1"), QStringLiteral("ab"));
            // A discarded JSON value marks the key for removal instead of replacement.
            if (value.is_discarded()) {
                document.erase(key);
            } else {
                document[key] = std::move(value);
            }
            return ScriptedAnswer{200, QByteArray::fromStdString(document.dump())};
        };
        const QList<std::pair<const char*, ScriptedAnswer>> answers = {
            {"http url", withField("url", "http://127.0.0.1/setup.exe")},
            {"url that does not parse", withField("url", "https://a b/")},
            {"no signature", withField("signature", nlohmann::json::value_t::discarded)},
            {"size as text", withField("size", "100")},
            {"status 204", ScriptedAnswer{204, {}}},
            {"status 304", ScriptedAnswer{304, {}}},
            {"status 404", ScriptedAnswer{404, "{}"}},
            {"not JSON", ScriptedAnswer{200, "<html>"}},
            {"malformed UTF-8", ScriptedAnswer{200, "{\"version\":\"\xff\"}"}},
            {"too slow", ScriptedAnswer{200, "{\"version\"", true, 5}},
        };
        for (const auto& [name, answer] : answers) {
            QTest::addRow("%s, manual", name) << answer << true;
            QTest::addRow("%s, background", name) << answer << false;
        }
    }
    void failedCheckWithdrawsTheOffer() {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, manual);
        // Only stalling answers (stallAfter 0 or more) need the shortened manifest timeout; every
        // other row uses the normal bounds.
        Fixture f(answer.stallAfter >= 0 ? ShortBound::manifest : ShortBound::none);
        // A successful check makes an offer first, so the bad answer that follows must withdraw an
        // offer that exists.
        f.offerAndCheck(installerBytes(10));
        f.server.answer(kManifestPath, answer);
        korvane::test::waitFor(f.updater->check(manual));
        QVERIFY(!f.updater->manifest());
        // A manual failure ends in error with check-failed; a background one returns to idle with
        // a null error.
        QCOMPARE(f.updater->status(), manual ? UpdateStatus::error : UpdateStatus::idle);
        QCOMPARE(f.updater->error(), manual ? QStringLiteral("check-failed") : QString());
    }

    void noServerIsAFailedCheck() {
        Fixture f;
        UpdaterSettings settings;
        // Nothing is expected to answer on port 1 of the loopback address, so the connection fails
        // and the manual check reports check-failed.
        settings.manifestUrl = QUrl(QStringLiteral("https://127.0.0.1:1/none.json"));
        Updater updater(settings, std::make_unique<FakeLauncher>());
        korvane::test::waitFor(updater.check(true));
        QCOMPARE(updater.status(), UpdateStatus::error);
        QCOMPARE(updater.error(), QStringLiteral("check-failed"));
    }

    void dismissedOfferReturnsWithTheNextCheck() {
        Fixture f;
        f.offerAndCheck(installerBytes(10));
        // Dismissing hides the offer without changing the status; the next successful check clears
        // the flag again.
        f.updater->dismiss();
        QVERIFY(f.updater->dismissed());
        QCOMPARE(f.updater->status(), UpdateStatus::available);
        korvane::test::waitFor(f.updater->check());
        QVERIFY(!f.updater->dismissed());
        QCOMPARE(f.updater->status(), UpdateStatus::available);
    }

    void timersRunTheBackgroundChecks() {
        Fixture f;
        f.offer(installerBytes(10));
        UpdaterSettings settings;
        settings.manifestUrl = f.server.url(kManifestPath);
        settings.firstCheckDelay = 10ms;
        // A period long enough that a loaded machine never sees the next check early.
        settings.checkPeriod = 1500ms;
        Updater updater(settings, std::make_unique<FakeLauncher>());
        updater.start();
        updater.start();  // a second start replaces the timers instead of adding to them
        QTRY_COMPARE_WITH_TIMEOUT(updater.status(), UpdateStatus::available, 30000);
        // A doubled timer would have asked at the same time.
        QVERIFY(korvane::test::allAnswered(updater));
        // Exactly one manifest request after the 10 ms first delay.
        QCOMPARE(f.server.requestsFor(kManifestPath), 1);
        // The second request comes from the 1.5 s period; still two after all requests are
        // answered shows only one periodic timer runs.
        QTRY_COMPARE_WITH_TIMEOUT(f.server.requestsFor(kManifestPath), 2, 30000);
        QVERIFY(korvane::test::allAnswered(updater));
        QCOMPARE(f.server.requestsFor(kManifestPath), 2);
    }

    void downloadsVerifiesAndStartsTheInstaller() {
        Fixture f;
        const QByteArray installer = installerBytes();
        f.offerAndCheck(installer);
        korvane::test::waitFor(f.updater->updateNow());

        // Holds only the transitions from updateNow: downloading, ready, installing.
        QCOMPARE(f.statuses, QList<UpdateStatus>({UpdateStatus::downloading, UpdateStatus::ready,
                                                  UpdateStatus::installing}));
        // The installer runs from finalPath with the silent arguments, and the partial file is
        // gone, so only the verified file remains.
        QCOMPARE(f.launcher->programs, QStringList({f.finalPath()}));
        QCOMPARE(f.launcher->arguments,
                 QStringList({QStringLiteral("/SILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                              QStringLiteral("/NORESTART"), QStringLiteral("/CLOSEAPPLICATIONS")}));
        QCOMPARE(f.launcher->exitCodes, QList<int>({0}));
        QCOMPARE(f.updater->installer(), f.finalPath());
        QCOMPARE(f.updater->progress(), 1.0);
        QFile file(f.finalPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), installer);
        QVERIFY(!QFile::exists(f.partialPath()));
        // The installer request carries no authorization header.
        QVERIFY(!f.server.requests().constLast().toLower().contains("authorization"));
    }

    void wrongSignatureFetchesNothing() {
        Fixture f;
        const QByteArray installer = installerBytes(1000);
        nlohmann::json document = f.manifest(QStringLiteral("0.3.1"), sha256Hex(installer));
        // Signs with a new key instead of the one the settings trust, so the signature is well
        // formed but does not verify.
        document["signature"] = korvane::test::Ed25519TestKey()
                                    .signBase64(korvane::signedUpdateMessage(
                                        kSigningTag, QStringLiteral("0.3.1"), sha256Hex(installer)))
                                    .toStdString();
        f.serveManifest(document);
        f.server.answer(kInstallerPath, {200, installer});
        korvane::test::waitFor(f.updater->check());
        const bool ready = korvane::test::waitFor(f.updater->download());
        QVERIFY(!ready);
        QCOMPARE(f.statuses, QList<UpdateStatus>({UpdateStatus::checking, UpdateStatus::available,
                                                  UpdateStatus::downloading, UpdateStatus::error}));
        QCOMPARE(f.updater->error(), QStringLiteral("bad-signature"));
        // The signature is checked before any download: zero installer requests, and the manifest
        // stays.
        QCOMPARE(f.server.requestsFor(kInstallerPath), 0);
        QVERIFY(f.updater->manifest());
    }

    // A signed digest with another file behind the address.
    void tamperedFileLeavesNothing() {
        Fixture f;
        f.offerAndCheck(installerBytes());
        QByteArray tampered = installerBytes();
        // One changed byte at offset 1234 alters the digest, so installerBytes() must be longer
        // than 1234 bytes.
        tampered[1234] = 'X';
        f.server.answer(kInstallerPath, {200, tampered});
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->status(), UpdateStatus::error);
        QCOMPARE(f.updater->error(), QStringLiteral("bad-hash"));
        // After bad-hash neither the partial nor the final file remains, and nothing is launched.
        QVERIFY(!QFile::exists(f.partialPath()));
        QVERIFY(!QFile::exists(f.finalPath()));
        QVERIFY(f.launcher->programs.isEmpty());
    }

    // A genuinely signed older manifest is replayed.
    void rolledBackVersionIsNotOffered() {
        Fixture f;
        // 0.2.0 is older than 0.3.0, so even a manual check leaves no offer and updateNow fetches
        // and launches nothing.
        f.offer(installerBytes(100), QStringLiteral("0.2.0"));
        korvane::test::waitFor(f.updater->check(true));
        QCOMPARE(f.updater->status(), UpdateStatus::idle);
        QVERIFY(!f.updater->manifest());
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.server.requestsFor(kInstallerPath), 0);
        QVERIFY(f.launcher->programs.isEmpty());
    }

    void stalledBodyFailsTheDownload() {
        Fixture f(ShortBound::installerStall);
        const QByteArray installer = installerBytes();
        f.offerAndCheck(installer);
        // The body stalls after 1000 bytes; ShortBound::installerStall shortens the stall timeout
        // that ends it.
        f.server.answer(kInstallerPath, {200, installer, true, 1000});
        QElapsedTimer clock;
        clock.start();
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->status(), UpdateStatus::error);
        QCOMPARE(f.updater->error(), QStringLiteral("download-failed"));
        // Finishing under 30 s shows the shortened stall bound, not a long default, ended the
        // download.
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY(!QFile::exists(f.partialPath()));

        // The offer stays, so trying again works.
        f.server.answer(kInstallerPath, {200, installer});
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.launcher->exitCodes, QList<int>({0}));
    }

    void headThatNeverComesFailsTheDownload() {
        Fixture f(ShortBound::installerHead);
        f.offerAndCheck(installerBytes());
        // The server reads the request and never answers.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        nlohmann::json document = f.manifest(QStringLiteral("0.3.1"), sha256Hex(installerBytes()));
        document["url"] =
            QStringLiteral("https://127.0.0.1:%1/x").arg(silent.serverPort()).toStdString();
        f.serveManifest(document);
        korvane::test::waitFor(f.updater->check());
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->error(), QStringLiteral("download-failed"));
    }

    void notFoundLeavesNoPartialFile() {
        Fixture f;
        f.offerAndCheck(installerBytes());
        f.server.answer(kInstallerPath, {404, "gone"});
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->status(), UpdateStatus::error);
        // An HTTP failure is reported as "http" followed by the status code.
        QCOMPARE(f.updater->error(), QStringLiteral("http 404"));
        QVERIFY(!QFile::exists(f.partialPath()));
        QVERIFY(f.updater->manifest());
    }

    // More bytes arrive than the manifest announced.
    void progressNeverPassesOne_data() {
        QTest::addColumn<bool>("announceLength");
        QTest::addColumn<qint64>("manifestSize");
        QTest::addColumn<bool>("showsProgress");
        // Rows: a Content-Length is sent; none is sent and the manifest claims 1000 bytes for a
        // 2,000,000-byte body, so progress must be capped at 1; neither, so nothing beyond the
        // reset is reported.
        QTest::newRow("announced length") << true << qint64(0) << true;
        QTest::newRow("no length, manifest size too small") << false << qint64(1000) << true;
        QTest::newRow("no length, no size") << false << qint64(0) << false;
    }
    void progressNeverPassesOne() {
        QFETCH(bool, announceLength);
        QFETCH(qint64, manifestSize);
        QFETCH(bool, showsProgress);
        Fixture f;
        const QByteArray installer = installerBytes(2'000'000);
        nlohmann::json document = f.manifest(QStringLiteral("0.3.1"), sha256Hex(installer));
        document["size"] = manifestSize;
        f.serveManifest(document);
        f.server.answer(kInstallerPath, {200, installer, announceLength});
        korvane::test::waitFor(f.updater->check());
        const bool ready = korvane::test::waitFor(f.updater->download());
        QVERIFY(ready);
        QVERIFY(!f.progressSeen.isEmpty());
        for (const double progress : std::as_const(f.progressSeen)) {
            QVERIFY2(progress >= 0.0 && progress <= 1.0, QByteArray::number(progress));
        }
        // The first entry is the reset to 0 when the download starts.
        QCOMPARE(f.progressSeen.size() > 1, showsProgress);
        // After a successful download progress is 1.0 whatever was reported on the way.
        QCOMPARE(f.updater->progress(), 1.0);
    }

    void upperCaseDigestMatches() {
        Fixture f;
        const QByteArray installer = installerBytes();
        nlohmann::json document = f.manifest(QStringLiteral("0.3.1"), sha256Hex(installer));
        // An upper-case digest still matches, since tryParse lower-cases it as the manifest tests
        // show.
        document["sha256"] = sha256Hex(installer).toUpper().toStdString();
        f.serveManifest(document);
        f.server.answer(kInstallerPath, {200, installer});
        korvane::test::waitFor(f.updater->check());
        QVERIFY(korvane::test::waitFor(f.updater->download()));
        QCOMPARE(f.updater->status(), UpdateStatus::ready);
    }

    void updateNowRetriesFromErrorAndInstallsFromReady() {
        Fixture f;
        const QByteArray installer = installerBytes();
        f.offerAndCheck(installer);
        // A 404 leaves the updater in error; download() then fetches again, giving two installer
        // requests.
        f.server.answer(kInstallerPath, {404, {}});
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->status(), UpdateStatus::error);

        f.server.answer(kInstallerPath, {200, installer});
        QVERIFY(korvane::test::waitFor(f.updater->download()));
        QCOMPARE(f.server.requestsFor(kInstallerPath), 2);
        // From ready it installs without fetching again.
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.server.requestsFor(kInstallerPath), 2);
        QCOMPARE(f.launcher->exitCodes, QList<int>({0}));
    }

    void busyUpdaterRefusesChecksAndSecondDownloads() {
        // The stalling body keeps the first download in progress long enough to try the other
        // calls against a busy updater.
        Fixture f(ShortBound::installerStall);
        const QByteArray installer = installerBytes();
        f.offerAndCheck(installer);
        f.server.answer(kInstallerPath, {200, installer, true, 1000});
        auto first = f.updater->download();
        QTRY_COMPARE(f.server.requestsFor(kInstallerPath), 1);
        QCOMPARE(f.updater->status(), UpdateStatus::downloading);
        // While downloading, updateNow changes nothing, a second download returns false, and a
        // manual check neither sends a request nor changes the status.
        korvane::test::waitFor(f.updater->updateNow());
        QVERIFY(!korvane::test::waitFor(f.updater->download()));
        korvane::test::waitFor(f.updater->check(true));
        QCOMPARE(f.updater->status(), UpdateStatus::downloading);
        QCOMPARE(f.server.requestsFor(kManifestPath), 1);
        QCOMPARE(f.server.requestsFor(kInstallerPath), 1);
        // The first download then fails when the stall timeout fires.
        QVERIFY(!korvane::test::waitFor(std::move(first)));

        f.server.answer(kInstallerPath, {200, installer});
        QVERIFY(korvane::test::waitFor(f.updater->download()));
        // A check while ready leaves the status ready and the manifest in place.
        korvane::test::waitFor(f.updater->check(true));
        QCOMPARE(f.updater->status(), UpdateStatus::ready);
        QVERIFY(f.updater->manifest());
    }

    void failedInstallerStartOffersATryAgain() {
        Fixture f;
        // The launcher refuses to start: the error is download-failed, no exit is requested and
        // the manifest stays so the user can try again.
        f.launcher->starts = false;
        f.offerAndCheck(installerBytes());
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->status(), UpdateStatus::error);
        QCOMPARE(f.updater->error(), QStringLiteral("download-failed"));
        QVERIFY(f.launcher->exitCodes.isEmpty());
        QVERIFY(f.updater->manifest());
    }

    // Written like a download: not executable yet.
    void startsARealProgramDetached() {
        QTemporaryDir temp;
        const QString script = temp.filePath(QStringLiteral("installer.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes each argument on its own line to a file beside itself, so the test can
        // see that "a b" stays one argument.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        file.close();
        korvane::DetachedInstallerLauncher launcher;
        // The launcher must start the script even though it was written without the executable
        // bit.
        QVERIFY(launcher.startDetached(script, {QStringLiteral("/SILENT"), QStringLiteral("a b")}));
        QFile written(script + QStringLiteral(".args"));
        QTRY_VERIFY(written.exists() && written.size() > 0);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("/SILENT\na b\n"));
        // A missing program makes startDetached return false.
        QVERIFY(!launcher.startDetached(temp.filePath(QStringLiteral("missing.exe")), {}));
    }
};

QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
