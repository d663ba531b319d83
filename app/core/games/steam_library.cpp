/*
 * Lists the Steam libraries and reads each library's app manifests into games. steamLibraryFolders
 * starts from the Steam folder itself. It then adds each path that libraryfolders.vdf lists, in
 * either the newer block shape or the older numbered shape, and skips paths already listed in
 * another letter case. If the file is missing, unreadable or has no list, only the Steam folder is
 * returned. scanSteam then reads every appmanifest_*.acf file in each library's steamapps folder
 * and keeps one game per app id.
 */
#include "steam_library.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "core/games/all_digits.h"
#include "core/games/games_by_id.h"
#include "core/games/steam_app_manifest.h"
#include "core/games/text_file.h"
#include "core/games/vdf.h"

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

QString steamappsOf(const QString& folder) {
    return folder + QDir::separator() + u"steamapps"_s;
}

// The library folder one entry of the list names, or an empty text.
QString libraryPath(const VdfBlock& folders, qsizetype at) {
    // In the newer shape each library is a block whose "path" entry holds the folder. A block
    // without "path", or whose "path" is itself a block, yields nothing.
    if (folders.isBlockAt(at)) {
        const VdfBlock library = folders.blockAt(at);
        const qsizetype pathAt = library.indexOf("path");
        return pathAt >= 0 && !library.isBlockAt(pathAt) ? library.textAt(pathAt).toString()
                                                         : QString();
    }
    // The old shape lists paths under numbers beside values such as contentstatsid.
    return isAllDigits(folders.keyAt(at)) ? folders.textAt(at).toString() : QString();
}

bool containsIgnoringCase(const QStringList& folders, const QString& folder) {
    return std::any_of(folders.cbegin(), folders.cend(), [&folder](const QString& listed) {
        return listed.compare(folder, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

QStringList steamLibraryFolders(const QString& steamPath) {
    QStringList folders{steamPath};
    const QString file = steamappsOf(steamPath) + QDir::separator() + u"libraryfolders.vdf"_s;
    if (!QFileInfo::exists(file)) {
        return folders;
    }
    const std::optional<QByteArray> text = readUtf8File(file);
    if (!text) {
        return folders;
    }
    const VdfBlock root = parseVdf(*text);
    qsizetype listAt = root.indexOf("libraryfolders");
    if (listAt < 0) {
        // Older Steam clients spell the list's name this way.
        listAt = root.indexOf("LibraryFolders");
    }
    if (listAt < 0 || !root.isBlockAt(listAt)) {
        return folders;
    }
    const VdfBlock list = root.blockAt(listAt);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString path = libraryPath(list, i);
        // An empty text means the entry named no folder. The case-insensitive test keeps C:\Steam
        // and c:\steam from both being listed.
        if (!path.isEmpty() && !containsIgnoringCase(folders, path)) {
            folders.append(path);
        }
    }
    return folders;
}

QList<LocalGame> scanSteam(const QString& steamPath) {
    GamesById games;
    for (const QString& library : steamLibraryFolders(steamPath)) {
        const QString steamapps = steamappsOf(library);
        // A listed library that no longer exists is skipped, and the scan goes on with the rest.
        if (!QFileInfo(steamapps).isDir()) {
            continue;
        }
        QDirIterator entries(steamapps, QDir::Files | QDir::Hidden);
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            // The names are compared case-sensitively, so a file such as appmanifest_10.ACF is not
            // read.
            if (!name.startsWith(u"appmanifest_"_s) || !name.endsWith(u".acf"_s)) {
                continue;
            }
            std::optional<LocalGame> game = parseSteamAppManifest(entries.filePath(), steamapps);
            if (game) {
                games.put(std::move(*game));
            }
        }
    }
    return games.take();
}

}  // namespace korvane
