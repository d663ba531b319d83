#include "game_scanner.h"

#include <algorithm>

#include "core/games/epic_library.h"
#include "core/games/steam_library.h"
#include "core/games/steam_path.h"

namespace korvane {
bool compareGamesByName(const LocalGame& a, const LocalGame& b) {
    return a.name.toLower() < b.name.toLower();
}

QCoro::Task<QList<LocalGame>> scanInstalledGames() {
    platform::SystemProcessRunner runner;
    const std::optional<QString> epicManifests = epicManifestsDir();
    platform::SteamSearch steam = platform::steamSearch();
    const QList<LocalGame> games =
        co_await scanInstalledGames(runner, std::move(steam), epicManifests);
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
    std::stable_sort(games.begin(), games.end(), compareGamesByName);
    co_return games;
}

}  // namespace korvane
