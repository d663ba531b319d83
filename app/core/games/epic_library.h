#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "core/games/local_game.h"

namespace korvane {

// The Epic Games Launcher's manifest folder under ProgramData; none where there is no ProgramData.
std::optional<QString> epicManifestsDir();

// The games of every manifest in the folder, by AppName in the order first seen; none when the
// folder is missing.
QList<LocalGame> scanEpic(const QString& manifestsDir);

}  // namespace korvane
