#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

#include "installer_launcher.h"
#include "update_manifest.h"
#include "update_status.h"
#include "updater_settings.h"

namespace korvane {

class InstallerDownload;

// The self-updater: reads the signed manifest, offers a newer build, downloads and verifies
// its installer and starts it. Emits changed() on every change listeners may show.
class Updater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root")
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(bool checking READ isChecking NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit Updater(
        UpdaterSettings settings = {},
        std::unique_ptr<InstallerLauncher> launcher = std::make_unique<DetachedInstallerLauncher>(),
        QObject* parent = nullptr);

    UpdateStatus status() const { return status_; }
    const std::optional<UpdateManifest>& manifest() const { return manifest_; }
    double progress() const { return progress_; }
    // Null when the last status change carried no code.
    const QString& error() const { return error_; }
    bool dismissed() const { return dismissed_; }
    const QString& installer() const { return installer_; }
    const QString& currentVersion() const { return settings_.currentVersion; }
    bool isChecking() const { return status_ == UpdateStatus::checking; }

    // Schedules the first background check and the periodic ones.
    void start();
    QCoro::Task<> check(bool manual = false);
    QCoro::Task<> updateNow();
    QCoro::Task<bool> download();
    QCoro::Task<> install();

    // Entry points for views: they start the work and return at once.
    Q_INVOKABLE void runCheck(bool manual);
    Q_INVOKABLE void runUpdateNow();
    Q_INVOKABLE void dismiss();

    bool verifySignature(const QString& version, const QString& digest,
                         const QString& signature) const;
    int compareWithCurrentVersion(const QString& version) const;

Q_SIGNALS:
    void changed();

private:
    void setStatus(UpdateStatus status, const QString& error = {});
    QNetworkRequest requestFor(const QUrl& url) const;
    QCoro::Task<std::optional<UpdateManifest>> fetchManifest();
    std::unique_ptr<InstallerDownload> startInstallerDownload(const UpdateManifest& manifest,
                                                              const QString& partialPath);
    QCoro::Task<> fetchInstaller(UpdateManifest manifest, QString partialPath);
    void setProgress(double progress);

    UpdaterSettings settings_;
    std::unique_ptr<InstallerLauncher> launcher_;
    // A child, so that the exchanges open on it are found under the updater.
    QNetworkAccessManager client_{this};
    UpdateStatus status_ = UpdateStatus::idle;
    std::optional<UpdateManifest> manifest_;
    double progress_ = 0.0;
    QString error_;
    bool dismissed_ = false;
    QString installer_;
    QTimer periodicTimer_;
    QTimer firstCheckTimer_;
};

}  // namespace korvane
