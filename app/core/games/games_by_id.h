#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "core/games/local_game.h"

namespace korvane {

// Games in the order their ids were first seen; a later game with the same id takes the earlier
// one's place.
class GamesById {
public:
    void put(LocalGame game) {
        const auto existing = positions_.constFind(game.id);
        if (existing != positions_.cend()) {
            games_[*existing] = std::move(game);
            return;
        }
        positions_.insert(game.id, games_.size());
        games_.append(std::move(game));
    }

    QList<LocalGame> take() { return std::move(games_); }

private:
    QList<LocalGame> games_;
    QHash<QString, qsizetype> positions_;
};

}  // namespace korvane
