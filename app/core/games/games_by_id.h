#pragma once

#include <QList>
#include <QString>

#include <unordered_map>

#include "core/games/local_game.h"

namespace korvane {

// Games in the order their ids were first seen; a later game with the same id takes the earlier
// one's place.
class GamesById {
public:
    void put(LocalGame game) {
        const auto [position, added] = positions_.try_emplace(game.id, games_.size());
        if (!added) {
            games_[position->second] = std::move(game);
            return;
        }
        games_.append(std::move(game));
    }

    QList<LocalGame> take() { return std::move(games_); }

private:
    QList<LocalGame> games_;
    // Several times quicker than QHash for the thousands of ids of a large library.
    std::unordered_map<QString, qsizetype> positions_;
};

}  // namespace korvane
