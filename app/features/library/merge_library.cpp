/*
 * Joins the games found on this machine with the platform's game records and orders the result by
 * name. Two hash indexes are built over the platform list. Each local game then looks itself up by
 * Steam id first and by lower-cased title second. The pairs are sorted on a lower-case key that is
 * computed only once per game.
 */
#include "merge_library.h"

#include <QHash>

#include <algorithm>

namespace korvane {

using namespace Qt::StringLiterals;

QList<LibraryEntry> mergeLibrary(const QList<LocalGame>& localGames,
                                 const QList<LibraryGame>& platformGames) {
    // Holds only platform games whose source is "steam" and that carry an external id.
    QHash<QString, const LibraryGame*> bySteamId;
    QHash<QString, const LibraryGame*> byTitle;
    for (const LibraryGame& game : platformGames) {
        if (game.externalSource == u"steam"_s && game.externalId) {
            bySteamId.insert(*game.externalId, &game);
        }
        // QHash::insert replaces an existing key, so when two platform titles share a lower-case
        // form the later one wins.
        byTitle.insert(game.title.toLower(), &game);
    }

    // Sorted on keys lowered once each: a machine may hold thousands of games.
    QList<std::pair<QString, LibraryEntry>> keyed;
    keyed.reserve(localGames.size());
    for (const LocalGame& local : localGames) {
        const QString name = local.name.toLower();
        const LibraryGame* game =
            local.source == u"steam"_s ? bySteamId.value(local.id, nullptr) : nullptr;
        if (!game) {
            // Fallback example: a local Steam game whose id has no platform match, named "Dota 2",
            // still joins a platform record titled "DOTA 2".
            game = byTitle.value(name, nullptr);
        }
        // The matched record is copied into the entry's optional, so entries do not point into
        // platformGames.
        keyed.append({name, LibraryEntry{local, game ? std::optional(*game) : std::nullopt}});
    }
    // stable_sort keeps scan order among equal keys, and QString's < compares UTF-16 units, not
    // locale order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<LibraryEntry> entries;
    entries.reserve(keyed.size());
    for (auto& [name, entry] : keyed) {
        entries.append(std::move(entry));
    }
    return entries;
}

}  // namespace korvane
