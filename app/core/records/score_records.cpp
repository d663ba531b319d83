/*
 * Parses the points summary, the points history lines, the token ledger lines and the wallet from
 * JSON objects. The wallet's entries come from jsonMapList over TokenEntry::fromJson. The summary
 * also works out how far the user is toward the next tier.
 */
#include "core/records/score_records.h"

#include "core/api/json_reading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvane {

ScoreSummary ScoreSummary::fromJson(const nlohmann::json& object) {
    const auto& displayTier = field(object, "displayTier");
    // A non-empty displayTier object wins over the plain tier object; the id and label then fall
    // back to fixed defaults when nonEmptyString yields nothing.
    const auto& tier = isNonEmptyObject(displayTier) ? displayTier : objectAt(object, "tier");
    const auto& nextTier = objectAt(object, "nextTier");
    const bool hasNextTier = isNonEmptyObject(nextTier);
    return {
        .totalPoints = asInt(field(object, "totalPoints")),
        .tierId = nonEmptyString(field(tier, "id")).value_or(u"default"_s),
        .tierLabel = nonEmptyString(field(tier, "label")).value_or(u"تازه‌کار"_s),
        .nextTierLabel = nonEmptyString(field(nextTier, "label")),
        .pointsNeeded =
            hasNextTier ? std::optional(asInt(field(nextTier, "pointsNeeded"))) : std::nullopt,
    };
}

double ScoreSummary::progress() const {
    // With no next tier label or no points needed, the user counts as at the top, so the bar is
    // full.
    if (!nextTierLabel || !pointsNeeded) {
        return 1.0;
    }
    const double sum = static_cast<double>(totalPoints) + static_cast<double>(*pointsNeeded);
    if (sum == 0) {
        return 0.0;
    }
    // Example: totalPoints 300 and pointsNeeded 100 give 300 / 400 = 0.75; a negative total is
    // clamped to 0.
    return std::clamp(static_cast<double>(totalPoints) / sum, 0.0, 1.0);
}

ScoreEntry ScoreEntry::fromJson(const nlohmann::json& object) {
    return {
        .amount = asInt(field(object, "amount")),
        .reason = nonEmptyString(field(object, "reason")).value_or(QString()),
        .note = nonEmptyString(field(object, "note")),
        .createdAt = parseLocalDate(field(object, "createdAt")),
    };
}

TokenEntry TokenEntry::fromJson(const nlohmann::json& object) {
    return {
        .amount = asInt(field(object, "amount")),
        .reason = nonEmptyString(field(object, "reason")).value_or(QString()),
        .createdAt = parseLocalDate(field(object, "createdAt")),
    };
}

WalletData WalletData::fromJson(const nlohmann::json& object) {
    return {
        .balance = asInt(field(object, "balance")),
        .entries = jsonMapList<TokenEntry>(field(object, "entries")),
    };
}

}  // namespace korvane
