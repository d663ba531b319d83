#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

#include "core/games/local_game.h"
#include "core/platform/process_runner.h"
#include "core/platform/system.h"

namespace korvane {

// Orders games by their lower-cased names, unit by unit; games of the same name keep their
// order.
void sortGamesByName(QList<LocalGame>& games);

// Every Steam and Epic game installed on this machine, sorted by name. Reads the disk afresh
// each time, on a thread of its own; writes nothing.
QCoro::Task<QList<LocalGame>> scanInstalledGames();

// The same with the places to look in given.
QCoro::Task<QList<LocalGame>> scanInstalledGames(platform::ProcessRunner& runner,
                                                 platform::SteamSearch steam,
                                                 std::optional<QString> epicManifests);

}  // namespace korvane
