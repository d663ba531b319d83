#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/games/local_game.h"

namespace korvane {

// The Steam folder first, then the further libraries its libraryfolders.vdf lists.
QStringList steamLibraryFolders(const QString& steamPath);

// The installed games of every library, by app id in the order first seen.
QList<LocalGame> scanSteam(const QString& steamPath);

}  // namespace korvane
