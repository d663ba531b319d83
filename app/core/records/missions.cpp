/*
 * Reads the missions answer: daily and weekly mission lists plus a weekly visit count with reward
 * tiers. Each list element is built by its own fromJson through jsonMapList, and nested "reward"
 * and "weekly" objects are fetched once with objectAt before their fields are read.
 */
#include "core/records/missions.h"

#include "core/api/json_reading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvane {

Mission Mission::fromJson(const nlohmann::json& object) {
    const auto& reward = objectAt(object, "reward");
    // Where the helpers give none, tier falls back to "easy" and target to 1.
    return {
        .key = nonEmptyString(field(object, "key")).value_or(QString()),
        .title = nonEmptyString(field(object, "title")).value_or(QString()),
        .description = nonEmptyString(field(object, "description")).value_or(QString()),
        .tier = nonEmptyString(field(object, "tier")).value_or(u"easy"_s),
        .target = asInt(field(object, "target"), 1),
        .progress = asInt(field(object, "progress")),
        .completed = asBool(field(object, "completed")),
        .claimed = asBool(field(object, "claimed")),
        .rewardTokens = asInt(field(reward, "tokens")),
        .rewardPoints = asInt(field(reward, "points")),
    };
}

double Mission::progressFraction() const {
    // A zero or negative target gives 0 instead of dividing by it.
    if (target <= 0) {
        return 0.0;
    }
    // Progress 3 of 4 gives 0.75; progress 7 of 5 would be 1.4 and clamps to 1.0; negative
    // progress clamps to 0.
    return std::clamp(static_cast<double>(progress) / static_cast<double>(target), 0.0, 1.0);
}

WeeklyTier WeeklyTier::fromJson(const nlohmann::json& object) {
    // The tier's reward is read straight from its nested "reward" object.
    return {
        .days = asInt(field(object, "days")),
        .reached = asBool(field(object, "reached")),
        .rewardTokens = asInt(field(objectAt(object, "reward"), "tokens")),
    };
}

MissionsState MissionsState::fromJson(const nlohmann::json& object) {
    // One weekly object supplies both the visited-day count and the tiers.
    const auto& weekly = objectAt(object, "weekly");
    return {
        .missions = jsonMapList<Mission>(field(object, "missions")),
        .weeklyMissions = jsonMapList<Mission>(field(object, "weeklyMissions")),
        .weeklyDaysVisited = asInt(field(weekly, "daysVisited")),
        .weeklyTiers = jsonMapList<WeeklyTier>(field(weekly, "tiers")),
    };
}

}  // namespace korvane
