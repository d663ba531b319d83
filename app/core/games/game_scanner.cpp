#include "game_scanner.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/async/worker_thread.h"
#include "core/games/epic_library.h"
#include "core/games/steam_library.h"
#include "core/games/steam_path.h"

namespace korvane {
namespace {

// Appends `name` lower-cased as QString::toLower does it: most names are ASCII, which is
// lowered here in place rather than through a text of its own.
void appendLowered(QString& keys, const QString& name) {
    const bool ascii =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        keys += name.toLower();
        return;
    }
    const qsizetype from = keys.size();
    keys.resize(from + name.size());
    std::transform(name.cbegin(), name.cend(), keys.begin() + from, [](QChar c) {
        const char16_t unit = c.unicode();
        return QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    });
}

// The scan with the system's places, on the calling thread.
QCoro::Task<QList<LocalGame>> scanHere() {
    platform::SystemProcessRunner runner;
    const std::optional<QString> epicManifests = epicManifestsDir();
    platform::SteamSearch steam = platform::steamSearch();
    const QList<LocalGame> games =
        co_await scanInstalledGames(runner, std::move(steam), epicManifests);
    co_return games;
}

}  // namespace

// Each name is lower-cased once rather than per comparison, all into one text.
void sortGamesByName(QList<LocalGame>& games) {
    struct Key {
        qsizetype from;
        qsizetype length;
        qsizetype game;
    };
    QString lowered;
    lowered.reserve(std::accumulate(
        games.cbegin(), games.cend(), qsizetype(0),
        [](qsizetype sum, const LocalGame& game) { return sum + game.name.size(); }));
    std::vector<Key> keys;
    keys.reserve(size_t(games.size()));
    for (qsizetype i = 0; i < games.size(); ++i) {
        const qsizetype from = lowered.size();
        appendLowered(lowered, games[i].name);
        keys.push_back({from, lowered.size() - from, i});
    }
    const QStringView all(lowered);
    std::stable_sort(keys.begin(), keys.end(), [all](const Key& a, const Key& b) {
        return all.sliced(a.from, a.length) < all.sliced(b.from, b.length);
    });
    QList<LocalGame> sorted;
    sorted.reserve(games.size());
    for (const Key& key : keys) {
        sorted.append(std::move(games[key.game]));
    }
    games = std::move(sorted);
}

QCoro::Task<QList<LocalGame>> scanInstalledGames() {
    // Thousands of manifests may be read: on a thread of its own, so the window keeps drawing.
    QList<LocalGame> games =
        co_await onWorkerThread(std::function<QCoro::Task<QList<LocalGame>>()>(scanHere));
    co_return games;
}

QCoro::Task<QList<LocalGame>> scanInstalledGames(platform::ProcessRunner& runner,
                                                 platform::SteamSearch steam,
                                                 std::optional<QString> epicManifests) {
    const std::optional<QString> steamPath = co_await findSteamPath(runner, std::move(steam));
    QList<LocalGame> games;
    if (steamPath) {
        games = scanSteam(*steamPath);
    }
    if (epicManifests) {
        games.append(scanEpic(*epicManifests));
    }
    sortGamesByName(games);
    co_return games;
}

}  // namespace korvane
