#pragma once

#include <QString>

#include <optional>

#include "core/records/score_records.h"
#include "core/records/user_profile.h"

namespace korvane {

// The greeting of an hour of the local clock (0 to 23), with its closing comma.
QString heroGreeting(int hour);

// "Tier " and the summary's tier label.
QString heroTierText(const ScoreSummary& summary);

// The line under the progress bar: the points still needed for the next tier, or the top-tier
// sentence.
QString heroProgressText(const ScoreSummary& summary);

// "@" and the user name; empty without one.
QString heroUsernameText(const std::optional<UserProfile>& profile);

}  // namespace korvane
