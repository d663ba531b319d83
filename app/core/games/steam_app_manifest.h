#pragma once

#include <QString>

#include <optional>

#include "core/games/local_game.h"

namespace korvane {

// The game one Steam app manifest describes, or none when it describes no installed game.
std::optional<LocalGame> parseSteamAppManifest(const QString& file, const QString& steamappsFolder);

// The same for the manifest's text.
std::optional<LocalGame> steamGameFromManifest(const QString& text, const QString& steamappsFolder);

}  // namespace korvane
