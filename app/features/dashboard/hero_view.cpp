/*
 * Turns the hour, a score summary and a profile into the hero card's texts; each function builds
 * its result only from its arguments and dashboard_texts pieces.
 */
#include "hero_view.h"

#include "features/dashboard/dashboard_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

namespace texts = dashboard_texts;

QString heroGreeting(int hour) {
    // Night is the fallback: hours 20 to 4, and any value outside 0 to 23, keep it, so hour 3
    // gives night and hour 12 gives noon.
    QString greeting = texts::kNight;
    if (hour >= 5 && hour <= 11) {
        greeting = texts::kMorning;
    } else if (hour >= 12 && hour <= 16) {
        greeting = texts::kNoon;
    } else if (hour >= 17 && hour <= 19) {
        greeting = texts::kAfternoon;
    }
    return greeting + texts::kGreetingEnd;
}

QString heroTierText(const ScoreSummary& summary) {
    return texts::kTierPrefix + summary.tierLabel;
}

QString heroProgressText(const ScoreSummary& summary) {
    if (!summary.nextTierLabel) {
        return texts::kTopTier;
    }
    return toPersianDigits(summary.pointsNeeded.value_or(0)) + texts::kPointsToTier +
           *summary.nextTierLabel + texts::kQuoteEnd;
}

QString heroUsernameText(const std::optional<UserProfile>& profile) {
    if (!profile || !profile->username) {
        return {};
    }
    return u'@' + *profile->username;
}

}  // namespace korvane
