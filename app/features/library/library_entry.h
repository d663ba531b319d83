#pragma once

#include <QString>

#include <optional>

#include "core/games/local_game.h"
#include "core/records/library_game.h"

namespace korvane {

// A game of this machine joined with the platform's record of it, when the platform knows one.
struct LibraryEntry {
    LocalGame local;
    std::optional<LibraryGame> game;

    // The platform's title when it has one, else the local name.
    QString title() const { return game && !game->title.isEmpty() ? game->title : local.name; }
    // Names the entry across scans: the store and the game's id there.
    QString key() const { return local.source + u':' + local.id; }
};

}  // namespace korvane
