/*
 * Pure helpers for counters and progress bars, shared by C++ and the QML singleton.
 */
#include "display_helpers.h"

#include <algorithm>
#include <cmath>

#include "ui/text/text_helpers.h"

namespace korvane {

QString countText(double shown, const QString& suffix) {
    return formatGrouped(std::llround(shown)) + suffix;
}

double barFraction(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

double barFillWidth(double f, double trackWidth, double thickness) {
    const double fraction = barFraction(f);
    if (fraction <= 0) {
        return 0;
    }
    // Track 200, thickness 8 and f 0.01 give max(8, 2), so 8.
    return std::max(thickness, trackWidth * fraction);
}

}  // namespace korvane
