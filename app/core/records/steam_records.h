#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

// The linked Steam account.
struct SteamStatus {
    bool linked = false;
    std::optional<QString> personaName{};
    std::optional<QString> avatarUrl{};
    qint64 ownedGamesCount = 0;
    bool profilePublic = false;

    static SteamStatus fromJson(const nlohmann::json& object);
};

// A Steam account that still has to complete sign-up.
struct SteamPending {
    std::optional<QString> personaName{};
    std::optional<QString> avatarUrl{};
};

}  // namespace korvane
