#include "backdrop_vignette.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double BackdropVignette::strength(QPointF point, QSizeF size) {
    const double reach = 1.15 * std::min(size.width(), size.height());
    if (reach <= 0) {
        return 0;
    }
    const double d = std::hypot(point.x() - size.width() / 2, point.y() - size.height() / 2);
    return std::clamp((d / reach - 0.55) / 0.45, 0.0, 1.0);
}

// With v the vignette's alpha there, v over (c over b) is c' over (v over b) for c' = c with its
// colour mixed towards the vignette's by v and the same alpha.
QColor BackdropVignette::seenThrough(const QColor& c, QPointF point, QSizeF size) const {
    const double v = colour.alphaF() * strength(point, size);
    const auto mix = [v](float from, float to) {
        return static_cast<float>(from + (to - from) * v);
    };
    return QColor::fromRgbF(mix(c.redF(), colour.redF()), mix(c.greenF(), colour.greenF()),
                            mix(c.blueF(), colour.blueF()), c.alphaF());
}

}  // namespace korvane
