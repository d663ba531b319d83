/*
 * Builds a ReferralInfo from one JSON object: code and link fall back to empty text when
 * nonEmptyString yields nothing, and both counts are read with asInt.
 */
#include "core/records/referral_info.h"

#include "core/api/json_reading.h"

namespace korvane {

ReferralInfo ReferralInfo::fromJson(const nlohmann::json& object) {
    return {
        .referralCode = nonEmptyString(field(object, "referralCode")).value_or(QString()),
        .referralLink = nonEmptyString(field(object, "referralLink")).value_or(QString()),
        .referredCount = asInt(field(object, "referredCount")),
        .tokensEarned = asInt(field(object, "tokensEarned")),
    };
}

}  // namespace korvane
