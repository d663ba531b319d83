/*
 * Declares the referral code, link and counts, filled from JSON by ReferralInfo::fromJson.
 */
#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

struct ReferralInfo {
    QString referralCode{};
    QString referralLink{};
    qint64 referredCount = 0;
    qint64 tokensEarned = 0;

    static ReferralInfo fromJson(const nlohmann::json& object);
};

}  // namespace korvane
