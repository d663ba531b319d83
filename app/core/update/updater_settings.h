#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QUrl>

#include <chrono>

#include "korvane/build_settings.h"

namespace korvane {

// What the updater is built with: the built-in values and every wait, so tests can shorten
// them.
struct UpdaterSettings {
    QUrl manifestUrl = QUrl(QString::fromUtf8(build::kUpdateManifestUrl));
    QString publicKey = QString::fromLatin1(build::kUpdatePublicKey);
    QByteArray signingTag = build::kUpdateSigningTag;
    // Certificates trusted besides the system's; only development builds have one.
    QByteArray extraCaPem = build::kUpdateExtraCaPem;
    QString currentVersion = QString::fromUtf8(build::kClientVersion);
    QString tempFolder = QDir::tempPath();
    std::chrono::milliseconds firstCheckDelay{6'000};
    std::chrono::milliseconds checkPeriod{21'600'000};
    std::chrono::milliseconds manifestTimeout{15'000};
    std::chrono::milliseconds installerHeadTimeout{30'000};
    // A body that stops arriving this long fails, instead of downloading for ever.
    std::chrono::milliseconds installerStallTimeout{60'000};
    std::chrono::milliseconds installDelay{600};
};

}  // namespace korvane
