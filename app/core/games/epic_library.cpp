/*
 * Finds the Epic Games Launcher's manifest folder and turns its .item files into games. scanEpic
 * walks the folder's own files, hidden ones included, and hands each readable .item file to
 * epicGameFromManifest. GamesById keeps the results, so a later manifest with the same AppName
 * replaces the earlier game in its place.
 */
#include "epic_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "core/games/epic_manifest.h"
#include "core/games/games_by_id.h"
#include "core/platform/system.h"

using namespace Qt::StringLiterals;

namespace korvane {

std::optional<QString> epicManifestsDir() {
    const std::optional<QString> programData = platform::programDataFolder();
    if (!programData) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(*programData + u"/Epic/EpicGamesLauncher/Data/Manifests"_s);
}

QList<LocalGame> scanEpic(const QString& manifestsDir) {
    GamesById games;
    if (!QFileInfo(manifestsDir).isDir()) {
        return {};
    }
    QDirIterator entries(manifestsDir, QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        // The path is lower-cased first, so ".ITEM" or ".Item" counts too.
        if (!entries.filePath().toLower().endsWith(u".item"_s)) {
            continue;
        }
        QFile file(entries.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            continue;
        }
        std::optional<LocalGame> game = epicGameFromManifest(file.readAll());
        if (game) {
            games.put(std::move(*game));
        }
    }
    return games.take();
}

}  // namespace korvane
