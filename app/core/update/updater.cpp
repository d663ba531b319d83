/*
 * Runs the self-update cycle as a state machine over UpdateStatus. Two timers call runCheck.
 * check() fetches and parses the manifest and moves to available when its version is newer, and
 * updateNow() chains download() and install(). download() checks the manifest's signature over
 * version and digest before any byte is fetched, writes the installer to a .part file, compares
 * its digest with the manifest's sha256 and renames it into place. install() hands the file to the
 * InstallerLauncher with silent switches and then exits the client. Every status, code or progress
 * change goes through setStatus or setProgress, and each of them emits changed().
 */
#include "updater.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QFile>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "core/api/network_reply.h"
#include "core/async/detached.h"
#include "installer_download.h"
#include "update_failure.h"
#include "update_folder.h"
#include "update_signature.h"
#include "update_version.h"

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

// Asks for JSON and sends no-cache so that an intermediate cache does not answer with an older
// manifest and hide a newer build.
QNetworkRequest manifestRequest(QNetworkRequest request) {
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Cache-Control", "no-cache");
    return request;
}

// Null for anything but a 200 answer that holds a well-formed manifest.
std::optional<UpdateManifest> readManifestReply(QNetworkReply& reply, bool finished) {
    // A reply that did not finish within manifestTimeout is aborted so its transfer stops, and it
    // counts as no manifest.
    if (!finished) {
        reply.abort();
        return std::nullopt;
    }
    // Any status other than 200 means no manifest; check() then reports idle, or check-failed for
    // a manual check.
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        return std::nullopt;
    }
    // Malformed JSON and a ManifestSizeError from tryParse both become nullopt, so check() sees a
    // bad manifest only as an absent one, never as an exception.
    try {
        return UpdateManifest::tryParse(nlohmann::json::parse(reply.readAll().toStdString()));
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    } catch (const ManifestSizeError&) {
        return std::nullopt;
    }
}

// Switches that install() passes to the launched installer.
QStringList silentInstallArguments() {
    return {u"/SILENT"_s, u"/SUPPRESSMSGBOXES"_s, u"/NORESTART"_s, u"/CLOSEAPPLICATIONS"_s};
}

}  // namespace

// The first-check timer fires once, while the periodic one repeats. Neither runs until start().
// Both call runCheck(false), so timed checks never report check-failed or uptodate.
Updater::Updater(UpdaterSettings settings, std::unique_ptr<InstallerLauncher> launcher,
                 QObject* parent)
    : QObject(parent), settings_(std::move(settings)), launcher_(std::move(launcher)) {
    firstCheckTimer_.setSingleShot(true);
    connect(&firstCheckTimer_, &QTimer::timeout, this, [this] { runCheck(false); });
    connect(&periodicTimer_, &QTimer::timeout, this, [this] { runCheck(false); });
}

// Stopping both timers first makes a repeated start() restart both delays from now. With the
// defaults the first check comes after 6 s, then one every 21,600,000 ms, which is every 6 hours
// counted from start().
void Updater::start() {
    firstCheckTimer_.stop();
    periodicTimer_.stop();
    firstCheckTimer_.start(settings_.firstCheckDelay);
    periodicTimer_.start(settings_.checkPeriod);
}

// The task runs detached: the caller returns at once and learns the outcome only through
// changed().
void Updater::runCheck(bool manual) {
    startDetached(check(manual));
}

void Updater::runUpdateNow() {
    startDetached(updateNow());
}

// Only hides the offer; check() clears the flag again when it offers a newer version.
void Updater::dismiss() {
    dismissed_ = true;
    Q_EMIT changed();
}

// Status and code are set together before a single changed(), so listeners never see a new status
// paired with the previous code.
void Updater::setStatus(UpdateStatus status, const QString& error) {
    status_ = status;
    error_ = error;
    Q_EMIT changed();
}

void Updater::setProgress(double progress) {
    progress_ = progress;
    Q_EMIT changed();
}

QNetworkRequest Updater::requestFor(const QUrl& url) const {
    QNetworkRequest request(url);
    // Asking for the TLS configuration loads and starts the TLS library: only https needs it.
    if (url.scheme() == "https"_L1 && !settings_.extraCaPem.isEmpty()) {
        // The extra certificates are added to the default configuration, so the system's
        // authorities stay trusted alongside them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromData(settings_.extraCaPem));
        request.setSslConfiguration(ssl);
    }
    return request;
}

// Positive means version is newer than the running build; check() offers an update only in that
// case.
int Updater::compareWithCurrentVersion(const QString& version) const {
    return compareVersions(version, settings_.currentVersion);
}

bool Updater::verifySignature(const QString& version, const QString& digest,
                              const QString& signature) const {
    // The signed message combines the build's signing tag, the version and the installer digest,
    // so the signature binds one version to one installer file.
    return verifyEd25519(settings_.publicKey,
                         signedUpdateMessage(settings_.signingTag, version, digest), signature);
}

QCoro::Task<std::optional<UpdateManifest>> Updater::fetchManifest() {
    const ReplyHandle reply(client_.get(manifestRequest(requestFor(settings_.manifestUrl))));
    // Waits at most manifestTimeout (15 s by default); an unfinished reply is then aborted in
    // readManifestReply.
    const bool finished = co_await finishedWithin(*reply, settings_.manifestTimeout);
    co_return readManifestReply(*reply, finished);
}

QCoro::Task<> Updater::check(bool manual) {
    // While a download, a ready installer or an install is underway, a check is skipped, so a
    // timed check cannot move the status away from an update in progress.
    if (status_ == UpdateStatus::downloading || status_ == UpdateStatus::ready ||
        status_ == UpdateStatus::installing) {
        co_return;
    }
    setStatus(UpdateStatus::checking);
    const std::optional<UpdateManifest> found = co_await fetchManifest();
    // A failed fetch drops any earlier offer. Only a manual check reports the failure as
    // check-failed; a background one returns to idle without a code.
    if (!found) {
        manifest_.reset();
        if (manual) {
            setStatus(UpdateStatus::error, u"check-failed"_s);
        } else {
            setStatus(UpdateStatus::idle);
        }
        co_return;
    }
    // Only a strictly newer version is offered. A new offer resets dismissed_, so the banner shows
    // again even after an earlier one was dismissed.
    if (compareWithCurrentVersion(found->version) > 0) {
        manifest_ = found;
        dismissed_ = false;
        setStatus(UpdateStatus::available);
        co_return;
    }
    // Same or older version: nothing to offer. A manual check says uptodate, while a timed one
    // leaves the code null.
    manifest_.reset();
    setStatus(UpdateStatus::idle, manual ? u"uptodate"_s : QString());
}

std::unique_ptr<InstallerDownload> Updater::startInstallerDownload(const UpdateManifest& manifest,
                                                                   const QString& partialPath) {
    QNetworkRequest request = requestFor(QUrl(manifest.url));
    // Qt fails the reply when no data arrives for this long (60,000 ms by default); the head
    // timeout and expected size are passed on to InstallerDownload.
    request.setTransferTimeout(static_cast<int>(settings_.installerStallTimeout.count()));
    return std::make_unique<InstallerDownload>(client_.get(request), partialPath, manifest.size,
                                               settings_.installerHeadTimeout,
                                               [this](double progress) { setProgress(progress); });
}

QCoro::Task<> Updater::fetchInstaller(UpdateManifest manifest, QString partialPath) {
    const std::unique_ptr<InstallerDownload> transfer =
        startInstallerDownload(manifest, partialPath);
    // Resumes when the transfer signals finished. A failure code, or a digest that differs from
    // the manifest's sha256, becomes an UpdateFailure that download() turns into the error status.
    // The transfer is destroyed when this coroutine ends.
    co_await qCoro(transfer.get(), &InstallerDownload::finished);
    if (!transfer->failure().isEmpty()) {
        throw UpdateFailure(transfer->failure());
    }
    if (transfer->digest() != manifest.sha256) {
        throw UpdateFailure(u"bad-hash"_s);
    }
}

QCoro::Task<bool> Updater::download() {
    // Returns true only when the verified installer sits at its final path and the status is
    // ready. Every failure removes the partial file and sets error with a code, download-failed
    // when none was given.
    if (!manifest_ || status_ == UpdateStatus::downloading) {
        co_return false;
    }
    // A copy, so that later changes to manifest_ cannot alter the download in progress.
    const UpdateManifest offered = *manifest_;
    progress_ = 0.0;
    setStatus(UpdateStatus::downloading);
    QString partialPath;
    QString failure = u"download-failed"_s;
    try {
        // Not one byte of the installer before the signature holds.
        if (!verifySignature(offered.version, offered.sha256, offered.signature)) {
            throw UpdateFailure(u"bad-signature"_s);
        }
        // Example: version 2.1.0 gives the update folder plus /KorvaneLauncher-Setup-2.1.0.exe,
        // and the download first goes to that path plus .part.
        const QString finalPath = ensureUpdateFolder(settings_.tempFolder) +
                                  u"/KorvaneLauncher-Setup-"_s + offered.version + u".exe"_s;
        partialPath = finalPath + u".part"_s;
        // A leftover partial file from an earlier attempt is removed, so the download starts from
        // zero.
        QFile::remove(partialPath);
        co_await fetchInstaller(offered, partialPath);
        // An older file at the final path must be removed first, since QFile::rename does not
        // overwrite an existing file.
        if (QFile::exists(finalPath) && !QFile::remove(finalPath)) {
            throw UpdateFailure(u"download-failed"_s);
        }
        if (!QFile::rename(partialPath, finalPath)) {
            throw UpdateFailure(u"download-failed"_s);
        }
        installer_ = finalPath;
        progress_ = 1.0;
        setStatus(UpdateStatus::ready);
        co_return true;
    } catch (const UpdateFailure& stopped) {
        failure = stopped.code();
    } catch (...) {
    }
    // partialPath is still empty when the signature failed, so nothing is removed from disk in
    // that case.
    if (!partialPath.isEmpty()) {
        QFile::remove(partialPath);
    }
    setStatus(UpdateStatus::error, failure);
    co_return false;
}

QCoro::Task<> Updater::install() {
    // Only a ready installer is started; in any other status this returns without change.
    if (installer_.isEmpty() || status_ != UpdateStatus::ready) {
        co_return;
    }
    setStatus(UpdateStatus::installing);
    const bool started = launcher_->startDetached(installer_, silentInstallArguments());
    if (!started) {
        // Reported as a failed download, so the banner offers to fetch and verify it anew.
        setStatus(UpdateStatus::error, u"download-failed"_s);
        co_return;
    }
    // The client exits with code 0 only after installDelay, 600 ms by default.
    co_await QCoro::sleepFor(settings_.installDelay);
    launcher_->exitClient(0);
}

QCoro::Task<> Updater::updateNow() {
    // From available or error the installer is fetched first; from ready it is installed directly.
    // After a bad-hash error the kept manifest is downloaded again. After a check-failed error
    // there is no manifest, so download() returns false and nothing changes.
    if (status_ == UpdateStatus::available || status_ == UpdateStatus::error) {
        const bool ready = co_await download();
        if (!ready) {
            co_return;
        }
    }
    co_await install();
}

}  // namespace korvane
