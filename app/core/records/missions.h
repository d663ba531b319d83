#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// One daily or weekly mission.
struct Mission {
    QString key{};
    QString title{};
    QString description{};
    QString tier{};
    qint64 target = 1;
    qint64 progress = 0;
    bool completed = false;
    bool claimed = false;
    qint64 rewardTokens = 0;
    qint64 rewardPoints = 0;

    static Mission fromJson(const nlohmann::json& object);

    // progress / target within 0..1; 0 without a positive target.
    double progressFraction() const;
};

// One reward tier of the weekly visits.
struct WeeklyTier {
    qint64 days = 0;
    bool reached = false;
    qint64 rewardTokens = 0;

    static WeeklyTier fromJson(const nlohmann::json& object);
};

struct MissionsState {
    QList<Mission> missions{};
    QList<Mission> weeklyMissions{};
    qint64 weeklyDaysVisited = 0;
    QList<WeeklyTier> weeklyTiers{};

    static MissionsState fromJson(const nlohmann::json& object);
};

}  // namespace korvane
