#pragma once

#include <QByteArray>

#include <optional>

#include "core/games/local_game.h"

namespace korvane {

// The game one Epic Games Launcher manifest (a JSON .item file) describes, or none when it
// describes no complete game or is not a readable manifest.
std::optional<LocalGame> epicGameFromManifest(const QByteArray& json);

}  // namespace korvane
