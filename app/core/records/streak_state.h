/*
 * Declares one day of the recent visits and the daily check-in streak.
 */
#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

struct StreakDay {
    QString day{};
    bool visited = false;

    static StreakDay fromJson(const nlohmann::json& object);
};

// The daily check-in streak and its next milestone.
struct StreakState {
    qint64 currentStreak = 0;
    qint64 longestStreak = 0;
    QList<StreakDay> recentDays{};
    std::optional<qint64> milestoneDays{};
    // Set together with milestoneDays by StreakState::fromJson: both or neither.
    std::optional<qint64> milestoneRemaining{};
    bool justCheckedIn = false;
    qint64 rewardPoints = 0;
    qint64 rewardTokens = 0;

    static StreakState fromJson(const nlohmann::json& object);
};

}  // namespace korvane
