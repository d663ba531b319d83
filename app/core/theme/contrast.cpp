/*
 * Implements the colour arithmetic. sRGB channels are linearised to get luminance, which feeds
 * both the contrast ratio and CIE L*. readableShade and visibleShade share one search: it walks a
 * colour towards a target in 1% steps, paints each step over every background, and returns the
 * first step that passes.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace korvane {

namespace {

// sRGB transfer curve: values up to 0.04045 are scaled linearly, larger ones follow the power
// curve. For example, 0.5 becomes about 0.214.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Alpha is interpolated too, so a translucent colour can turn opaque towards an opaque target.
QColor mixed(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The least of a hundred steps from `colour` to `towards` that `good` accepts.
QColor leastShade(const QColor& colour, const QColor& towards,
                  const std::function<bool(const QColor&)>& good) {
    constexpr int kSteps = 100;
    // Steps run from 0 to 99, so t never reaches 1. Step 0 is the colour itself, and `towards` is
    // returned only when no step passed.
    for (int step = 0; step < kSteps; ++step) {
        const QColor shade = mixed(colour, towards, double(step) / kSteps);
        if (good(shade)) {
            return shade;
        }
    }
    return towards;
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Example: white (1.0) on black (0.0) gives 1.05 / 0.05 = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double lightness(const QColor& colour) {
    const double y = relativeLuminance(colour);
    // Below 216/24389 (about 0.0089) a linear segment is used. Y = 1 gives 100, and Y = 0.18 gives
    // about 49.5.
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

QColor paintedOver(const QColor& top, const QColor& under) {
    const double a = top.alphaF();
    // No alpha is passed, so the result is opaque; the alpha of `under` is ignored.
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)),
                            float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

double readableRatio(double pixelSize) {
    // The boundary is inclusive: 18 px needs 3, while 17.9 px needs 4.5.
    return pixelSize >= 18 ? 3.0 : 4.5;
}

QColor readableShade(const QColor& colour, const QList<QColor>& behind, double ratio,
                     const QColor& towards) {
    return leastShade(colour, towards, [&behind, ratio](const QColor& shade) {
        return std::all_of(behind.begin(), behind.end(), [&shade, ratio](const QColor& under) {
            // The composite is tested against the background it lies on, since translucent text
            // looks different over each one.
            return contrastRatio(paintedOver(shade, under), under) >= ratio;
        });
    });
}

QColor visibleShade(const QColor& fill, const QList<QColor>& behind, double minLightness,
                    const QColor& towards) {
    return leastShade(fill, towards, [&behind, minLightness](const QColor& shade) {
        return std::all_of(
            behind.begin(), behind.end(), [&shade, minLightness](const QColor& under) {
                // The absolute difference counts a fill that is lighter or darker by enough.
                return std::abs(lightness(paintedOver(shade, under)) - lightness(under)) >=
                       minLightness;
            });
    });
}

}  // namespace korvane
