/*
 * Builds one Updater against a loopback HTTPS server, a signing key made for the test and a
 * temporary folder, and records what the updater reports. offer() scripts the server with a signed
 * manifest and the installer bytes. The changed-signal handler appends each new status once, plus
 * every progress value seen while the status is downloading. The launcher is handed to the updater
 * as its owner; the fixture keeps the raw pointer so tests can read what would have been started
 * or exited.
 */
#pragma once

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

#include "core/update/installer_launcher.h"
#include "core/update/update_signature.h"
#include "core/update/updater.h"
#include "ed25519_test_key.h"
#include "https_test_server.h"
#include "wait_for.h"

// Lets UpdateStatus values be held in a QVariant, for example as the values of test data columns.
Q_DECLARE_METATYPE(korvane::UpdateStatus)

namespace korvane::test {

inline const QString kManifestPath = QStringLiteral("/desktop/launcher-latest.json");
inline const QString kInstallerPath = QStringLiteral("/files/setup.exe");
// The same tag goes into the updater's settings and into signedUpdateMessage, so a signature only
// verifies when the two agree.
inline const QByteArray kSigningTag = "test-signing-tag-01|";

class FakeLauncher : public InstallerLauncher {
public:
    // Records the call instead of starting anything; `starts` sets whether the updater sees the
    // start succeed.
    bool startDetached(const QString& program, const QStringList& arguments) override {
        programs.append(program);
        this->arguments = arguments;
        return starts;
    }
    // Only the exit code is recorded, so the test process keeps running.
    void exitClient(int exitCode) override { exitCodes.append(exitCode); }

    bool starts = true;
    QStringList programs;
    QStringList arguments;
    QList<int> exitCodes;
};

inline QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Gives a repeating but non-constant byte pattern, so a cut or reordered download changes the
// digest. For example, i = 8 gives 8*31 + 8/7 = 248 + 1 = 249.
inline QByteArray installerBytes(qsizetype size = 300'000) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 31 + i / 7) & 0xff);
    }
    return bytes;
}

// The one wait of the updater that a test runs into on purpose (a server that stalls or never
// answers): it ends after a few seconds. Every other wait is generous, so a loaded machine never
// runs into it.
enum class ShortBound { none, manifest, installerHead, installerStall };

// One updater against a loopback server, with a key made for the test.
struct UpdaterFixture {
    HttpsTestServer server;
    Ed25519TestKey key;
    QTemporaryDir temp;
    // Ownership passes to the updater in the constructor, so the fixture must never delete it; the
    // pointer stays valid as long as `updater` does.
    FakeLauncher* launcher = new FakeLauncher;
    std::unique_ptr<Updater> updater;
    QList<UpdateStatus> statuses;
    QList<double> progressSeen;

    explicit UpdaterFixture(std::chrono::milliseconds installDelay = std::chrono::milliseconds(20),
                            ShortBound shortBound = ShortBound::none) {
        using namespace std::chrono_literals;
        const auto bound = [shortBound](ShortBound which) {
            // Only the wait named by shortBound drops to 3 seconds; every other wait stays at 10.
            return shortBound == which ? 3s : 10s;
        };
        UpdaterSettings settings;
        settings.manifestUrl = server.url(kManifestPath);
        settings.publicKey = key.publicKeyBase64();
        settings.signingTag = kSigningTag;
        settings.currentVersion = QStringLiteral("0.3.0");
        settings.tempFolder = temp.path();
        settings.manifestTimeout = bound(ShortBound::manifest);
        settings.installerHeadTimeout = bound(ShortBound::installerHead);
        settings.installerStallTimeout = bound(ShortBound::installerStall);
        settings.installDelay = installDelay;
        updater = std::make_unique<Updater>(settings, std::unique_ptr<InstallerLauncher>(launcher));
        // A status is appended only when it differs from the last one recorded, so repeated
        // emissions with the same status leave a single entry.
        QObject::connect(updater.get(), &Updater::changed, [this] {
            if (statuses.isEmpty() || statuses.last() != updater->status()) {
                statuses.append(updater->status());
            }
            if (updater->status() == UpdateStatus::downloading) {
                progressSeen.append(updater->progress());
            }
        });
    }
    explicit UpdaterFixture(ShortBound shortBound)
        : UpdaterFixture(std::chrono::milliseconds(20), shortBound) {}

    // The signature covers the tag, the version and the digest as given, so a test can pass a
    // digest that is not the installer's to get a genuine signature over the wrong hash.
    nlohmann::json manifest(const QString& version, const QString& digest) const {
        return {
            {"version", version.toStdString()},
            {"url", server.url(kInstallerPath).toString().toStdString()},
            {"sha256", digest.toStdString()},
            {"signature", key.signBase64(korvane::signedUpdateMessage(kSigningTag, version, digest))
                              .toStdString()},
            {"notes", {"one", "two"}}};
    }

    void serveManifest(const nlohmann::json& document) {
        server.answer(kManifestPath, {200, QByteArray::fromStdString(document.dump())});
    }

    // Offers `version` with a genuine signature over the installer's digest.
    void offer(const QByteArray& installer, const QString& version = QStringLiteral("0.3.1")) {
        serveManifest(manifest(version, sha256Hex(installer)));
        server.answer(kInstallerPath, {200, installer});
    }

    void offerAndCheck(const QByteArray& installer) {
        offer(installer);
        korvane::test::waitFor(updater->check());
        // The statuses from the check are cleared, so later assertions see only what follows this
        // step.
        QCOMPARE(updater->status(), UpdateStatus::available);
        statuses.clear();
    }

    // The path that tests compare with the updater's saved installer; version 0.3.1 gives a path
    // under the temporary folder ending in "Setup-0.3.1.exe".
    QString finalPath(const QString& version = QStringLiteral("0.3.1")) const {
        return temp.path() + QStringLiteral("/KorvaneLauncher-Update/KorvaneLauncher-Setup-") +
               version + QStringLiteral(".exe");
    }
    // Always derived from the default version's final path.
    QString partialPath() const { return finalPath() + QStringLiteral(".part"); }
};

}  // namespace korvane::test
