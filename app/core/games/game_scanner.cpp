#include "game_scanner.h"

#include <algorithm>

#include "core/async/worker_thread.h"
#include "core/games/epic_library.h"
#include "core/games/steam_library.h"
#include "core/games/steam_path.h"

namespace korvane {
namespace {

// The same order as compareGamesByName, each name lower-cased once rather than per comparison.
void sortByName(QList<LocalGame>& games) {
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(games.size());
    for (qsizetype i = 0; i < games.size(); ++i) {
        keys.append({games[i].name.toLower(), i});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<LocalGame> sorted;
    sorted.reserve(games.size());
    for (const auto& key : keys) {
        sorted.append(std::move(games[key.second]));
    }
    games = std::move(sorted);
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

bool compareGamesByName(const LocalGame& a, const LocalGame& b) {
    return a.name.toLower() < b.name.toLower();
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
    sortByName(games);
    co_return games;
}

}  // namespace korvane
