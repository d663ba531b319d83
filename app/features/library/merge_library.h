#pragma once

#include <QList>

#include "core/games/local_game.h"
#include "core/records/library_game.h"
#include "features/library/library_entry.h"

namespace korvane {

// One entry per local game, joined with the platform game of the same Steam app id, else of
// the same lower-cased title (a later platform game wins over an earlier one), sorted by the
// lower-cased local names, unit by unit.
QList<LibraryEntry> mergeLibrary(const QList<LocalGame>& localGames,
                                 const QList<LibraryGame>& platformGames);

}  // namespace korvane
