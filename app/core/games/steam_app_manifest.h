#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "core/games/local_game.h"

namespace korvane {

// The game one Steam app manifest describes, or none when it describes no installed game.
std::optional<LocalGame> parseSteamAppManifest(const QString& file, const QString& steamappsFolder);

// The same for the manifest's UTF-8 bytes.
std::optional<LocalGame> steamGameFromManifest(const QByteArray& text,
                                               const QString& steamappsFolder);

}  // namespace korvane
