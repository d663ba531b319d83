/*
 * Builds SteamStatus from one JSON object: flags via asBool, the game count via asInt, and persona
 * name and avatar left unset when nonEmptyString yields nothing.
 */
#include "core/records/steam_records.h"

#include "core/api/json_reading.h"

namespace korvane {

SteamStatus SteamStatus::fromJson(const nlohmann::json& object) {
    return {
        .linked = asBool(field(object, "linked")),
        .personaName = nonEmptyString(field(object, "personaName")),
        .avatarUrl = nonEmptyString(field(object, "avatarUrl")),
        .ownedGamesCount = asInt(field(object, "ownedGamesCount")),
        .profilePublic = asBool(field(object, "profilePublic")),
    };
}

}  // namespace korvane
