/*
 * Parses the check-in streak from JSON: the recent days through jsonMapList over
 * StreakDay::fromJson, the next milestone from nextMilestone and the check-in reward from reward.
 */
#include "core/records/streak_state.h"

#include "core/api/json_reading.h"

namespace korvane {

StreakDay StreakDay::fromJson(const nlohmann::json& object) {
    return {
        .day = nonEmptyString(field(object, "day")).value_or(QString()),
        .visited = asBool(field(object, "visited")),
    };
}

StreakState StreakState::fromJson(const nlohmann::json& object) {
    const auto& milestone = objectAt(object, "nextMilestone");
    // Days and remaining are set together only when nextMilestone is a non-empty object; otherwise
    // both stay unset.
    const bool hasMilestone = isNonEmptyObject(milestone);
    const auto& reward = objectAt(object, "reward");
    return {
        .currentStreak = asInt(field(object, "currentStreak")),
        .longestStreak = asInt(field(object, "longestStreak")),
        .recentDays = jsonMapList<StreakDay>(field(object, "recentDays")),
        .milestoneDays =
            hasMilestone ? std::optional(asInt(field(milestone, "days"))) : std::nullopt,
        .milestoneRemaining =
            hasMilestone ? std::optional(asInt(field(milestone, "remaining"))) : std::nullopt,
        .justCheckedIn = asBool(field(object, "justCheckedIn")),
        .rewardPoints = asInt(field(reward, "points")),
        .rewardTokens = asInt(field(reward, "tokens")),
    };
}

}  // namespace korvane
