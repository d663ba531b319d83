/*
 * Checks the fake platform's update offer end to end. First it checks the shape of the development
 * TLS certificate. Then an Updater configured with the development public key, and with that
 * certificate as an extra CA, takes the offer, downloads, verifies and starts the fake installer.
 * RecordingLauncher passes real starts through to DetachedInstallerLauncher but only records exit
 * codes, so the test process keeps running after the updater asks the client to exit.
 */
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QtTest>

#include <algorithm>

#include <fake_platform_server.h>

#include "core/update/installer_launcher.h"
#include "core/update/updater.h"
#include "update_offer.h"
#include "wait_for.h"

using korvane::UpdateStatus;

namespace {

// Starts the installer for real; records the exit instead of ending the test.
class RecordingLauncher : public korvane::InstallerLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override {
        return real.startDetached(program, arguments);
    }
    void exitClient(int exitCode) override { exitCodes.append(exitCode); }

    korvane::DetachedInstallerLauncher real;
    QList<int> exitCodes;
};

// Reads the PEM relative to the test source directory; an unreadable file yields an empty array,
// which the later null and isEmpty checks reject.
QByteArray developmentCertificate() {
    QFile file(
        QStringLiteral(KORVANE_TEST_SOURCE_DIR "/../../../tools/fake-platform/dev_tls_cert.pem"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The stand-in platform's offer, taken by an updater with the development build's key.
class TestUpdateOffer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Its private key is in the repository: the certificate must vouch for this machine's
    // stand-in alone, never for certificates that key signs.
    void developmentCertificateIsALeafForThisMachine() {
        const QSslCertificate certificate(developmentCertificate());
        QVERIFY(!certificate.isNull());
        const QList<QSslCertificateExtension> extensions = certificate.extensions();
        // Finds the extension by its identifier; it must be present, critical and declare ca
        // false, so the certificate cannot act as an issuer.
        const auto constraints = std::find_if(
            extensions.cbegin(), extensions.cend(),
            [](const auto& extension) { return extension.oid() == QLatin1String("2.5.29.19"); });
        QVERIFY(constraints != extensions.cend());
        QVERIFY(constraints->isCritical());
        QCOMPARE(constraints->value().toMap().value(QStringLiteral("ca")), QVariant(false));
        const auto names = certificate.subjectAlternativeNames();
        // Exactly two subject alternative names, the loopback address and localhost, so the
        // certificate matches only a server on this machine.
        QCOMPARE(names.values(QSsl::IpAddressEntry), QStringList({QStringLiteral("127.0.0.1")}));
        QCOMPARE(names.values(QSsl::DnsEntry), QStringList({QStringLiteral("localhost")}));
        QCOMPARE(names.size(), 2);
    }

    void developmentLauncherTakesTheStandInOffer() {
        QTemporaryDir temp;
        // Points TMPDIR at the temporary directory; the installer's log is later looked for in
        // that same directory.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        korvane::fake::UpdateOffer offer(QStringLiteral("0.3.1"));
        // Port 0 lets the system choose a free port.
        QVERIFY(offer.listen(0));
        korvane::test::FakePlatformServer platform;
        // Manifest requests are answered by the offer; anything else gets a 404 with an empty JSON
        // object.
        platform.setHandler([&offer](const korvane::test::RecordedRequest& request) {
            return offer.isManifestRequest(request) ? offer.manifestReply()
                                                    : korvane::test::FakeReply::json(404, "{}");
        });

        korvane::UpdaterSettings settings;
        settings.manifestUrl =
            QUrl(platform.baseUrl() + QStringLiteral("/desktop/launcher-latest.json"));
        settings.tempFolder = temp.path();
        // The development key: its private half signs the stand-in's manifest.
        settings.publicKey = QStringLiteral("KCY3HMCBEDNI4dwUdJ6x5s4Z6bFueiF3Yv8dd3HDXkc=");
        settings.extraCaPem = developmentCertificate();
        QVERIFY(!settings.extraCaPem.isEmpty());
        // A short install delay keeps the pause between ready and installing brief.
        settings.installDelay = std::chrono::milliseconds(10);
        // A raw pointer is kept so the test can read exitCodes after the Updater takes ownership
        // through unique_ptr; it stays valid while updater lives.
        auto* launcher = new RecordingLauncher;
        korvane::Updater updater(settings, std::unique_ptr<korvane::InstallerLauncher>(launcher));

        korvane::test::waitFor(updater.check());
        QCOMPARE(updater.status(), UpdateStatus::available);
        QCOMPARE(updater.manifest()->notes.size(), 4);
        korvane::test::waitFor(updater.updateNow());
        QCOMPARE(updater.status(), UpdateStatus::installing);
        // One recorded exit with code 0 shows the updater asked the client to exit once after
        // starting the installer.
        QCOMPARE(launcher->exitCodes, QList<int>({0}));

        QFile log(temp.filePath(QStringLiteral("korvane-fake-installer.log")));
        // Polls because the installer runs detached and may not have written its log yet.
        QTRY_VERIFY(log.exists() && log.size() > 0);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().trimmed().endsWith(
            "/SILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateOffer)
#include "tst_update_offer.moc"
