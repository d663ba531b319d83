/*
 * Paints box shadows on the CPU. boxShadowMargin and boxShadowScale size the image.
 * paintBoxShadows then works row by row: it builds one BlurredRow per shadow holding that row's
 * vertical blur samples, and for each pixel composites every shadow's coverage over the earlier
 * ones in premultiplied colour. A shadow with no blur uses a one-pixel smoothed edge from the
 * rounded box distance instead.
 */
#include "box_shadow_image.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

struct Vec2 {
    double x;
    double y;
};

// Signed distance to a rounded box centred at the origin: negative inside, positive outside.
double roundedBoxDistance(Vec2 p, Vec2 halfSize, double r) {
    const double qx = std::abs(p.x) - halfSize.x + r;
    const double qy = std::abs(p.y) - halfSize.y + r;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// The error function, to within 5e-4, as the shaders compute it.
double erf(double x) {
    const double a = std::abs(x);
    double t = 1.0 + (0.278393 + (0.230389 + 0.078108 * (a * a)) * a) * a;
    t *= t;
    return std::copysign(1.0 - 1.0 / (t * t), x);
}

// A normal density; 2.5066283 is the square root of 2π.
double gaussian(double x, double s) {
    return std::exp(-(x * x) / (2.0 * s * s)) / (2.5066283 * s);
}

// One row of pixels of the box blurred in both directions: exact across, six rows of the
// Gaussian down. What depends only on the row is worked out once for it: each of the six rows'
// half width (narrowed at the corners) and weight.
struct BlurredRow {
    double halfWidth[6];
    double weight[6];
    double scale;

    // scale is 1/(s√2), which turns erf into the normal distribution's integral.
    BlurredRow(double y, Vec2 halfSize, double s, double r) : scale(0.70710678 / s) {
        // Samples cover ±3s, clipped to where the box lies relative to this row. A row beyond the
        // box's reach gets a zero step and so zero weight.
        const double start = std::clamp(-3.0 * s, y - halfSize.y, y + halfSize.y);
        const double end = std::clamp(3.0 * s, y - halfSize.y, y + halfSize.y);
        const double step = (end - start) / 6.0;
        double t = start + step * 0.5;
        for (int i = 0; i < 6; ++i) {
            // delta is below zero only in the corners' band. There the half width follows the arc,
            // from halfSize.x at delta 0 to halfSize.x - r at delta -r.
            const double delta = std::min(halfSize.y - r - std::abs(y - t), 0.0);
            halfWidth[i] = halfSize.x - r + std::sqrt(std::max(0.0, r * r - delta * delta));
            weight[i] = gaussian(t, s) * step;
            t += step;
        }
    }

    // Blurring a span [-w, w] across gives half the difference of two erf values; each sampled row
    // adds that times its weight.
    double at(double x) const {
        double value = 0.0;
        for (int i = 0; i < 6; ++i) {
            value += 0.5 * (erf((x + halfWidth[i]) * scale) - erf((x - halfWidth[i]) * scale)) *
                     weight[i];
        }
        return value;
    }
};

}  // namespace

qreal boxShadowDeviation(qreal blur) {
    // Blur 12 gives 12 × 0.57735 + 0.5 ≈ 7.43.
    return blur > 0 ? blur * 0.57735 + 0.5 : 0;
}

int boxShadowMargin(const QList<BoxShadowStyle>& shadows) {
    double margin = 0;
    for (const BoxShadowStyle& shadow : shadows) {
        // Offset 8, no spread and blur 24 give 8 + 0 + 3 × 14.36 + 2 ≈ 53.07, a margin of 54. Each
        // shadow's reach is capped at 400.
        const double reach = std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y())) +
                             std::max(shadow.spread, 0.0) + 3 * boxShadowDeviation(shadow.blur) + 2;
        margin = std::max(margin, std::min(400.0, reach));
    }
    return static_cast<int>(std::ceil(margin));
}

int boxShadowScale(const QList<BoxShadowStyle>& shadows) {
    int scale = 4;
    for (const BoxShadowStyle& shadow : shadows) {
        const qreal sigma = boxShadowDeviation(shadow.blur);
        // A σ of 12 or more allows 4, one of 4 or more allows 2, and anything else 1. An empty
        // list keeps 4, and a sharp shadow forces 1.
        scale = std::min(scale, sigma >= 12 ? 4 : sigma >= 4 ? 2 : 1);
    }
    return scale;
}

QImage paintBoxShadows(QSizeF box, qreal radius, const QList<BoxShadowStyle>& shadows, int margin,
                       int scale, const QRectF& unused) {
    const double width = std::ceil(box.width()) + 2 * margin;
    const double height = std::ceil(box.height()) + 2 * margin;
    // Pixel centres are mapped back through width / columns, which equals scale only when the
    // width divides evenly.
    const int columns = static_cast<int>(std::ceil(width / scale));
    const int rows = static_cast<int>(std::ceil(height / scale));
    QImage image(columns, rows, QImage::Format_RGBA8888_Premultiplied);
    // A null image, for example from a zero size, is returned unfilled.
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    // unused is in the box's coordinates; the image's origin lies margin further out.
    const QRectF skipped = unused.translated(margin, margin);

    struct Shadow {
        double red, green, blue, alpha;  // premultiplied
        Vec2 centre;
        Vec2 halfSize;
        double radius;
        double sigma;
    };
    const Vec2 boxCentre{margin + box.width() / 2, margin + box.height() / 2};
    QList<Shadow> prepared;
    for (const BoxShadowStyle& shadow : shadows) {
        const QColor c = shadow.color.toRgb();
        const double a = c.alphaF();
        // A negative spread can shrink the box to nothing, but never below.
        const Vec2 halfSize{std::max(box.width() / 2 + shadow.spread, 0.0),
                            std::max(box.height() / 2 + shadow.spread, 0.0)};
        // The radius is kept within the smaller half size, so the corner arcs fit.
        prepared.append({c.redF() * a,
                         c.greenF() * a,
                         c.blueF() * a,
                         a,
                         {boxCentre.x + shadow.offset.x(), boxCentre.y + shadow.offset.y()},
                         halfSize,
                         std::clamp(radius + shadow.spread, 0.0, std::min(halfSize.x, halfSize.y)),
                         boxShadowDeviation(shadow.blur)});
    }

    const auto toByte = [](double v) {
        return static_cast<uchar>(std::clamp(std::lround(v * 255.0), 0L, 255L));
    };
    QList<BlurredRow> blurred;
    for (int row = 0; row < rows; ++row) {
        uchar* line = image.scanLine(row);
        const double y = (row + 0.5) * height / rows;
        blurred.clear();
        for (const Shadow& s : prepared) {
            // The floor keeps scale finite. A sharp shadow's row is built, but its coverage comes
            // from the distance below.
            blurred.append(
                BlurredRow(y - s.centre.y, s.halfSize, std::max(s.sigma, 1e-6), s.radius));
        }
        for (int column = 0; column < columns; ++column) {
            const double x = (column + 0.5) * width / columns;
            if (skipped.contains(x, y)) {
                continue;
            }
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (qsizetype i = 0; i < prepared.size(); ++i) {
                const Shadow& s = prepared[i];
                const Vec2 local{x - s.centre.x, y - s.centre.y};
                // Without blur, distance -0.5 covers fully and +0.5 not at all, giving a one-pixel
                // smooth edge.
                const double cover =
                    s.sigma > 0 ? blurred[i].at(local.x)
                                : std::clamp(0.5 - roundedBoxDistance(local, s.halfSize, s.radius),
                                             0.0, 1.0);
                // Source over in premultiplied colour: an earlier alpha of 0.4 under a fully
                // covering 0.5 gives 0.5 + 0.4 × 0.5 = 0.7.
                const double keep = 1.0 - s.alpha * cover;
                red = s.red * cover + red * keep;
                green = s.green * cover + green * keep;
                blue = s.blue * cover + blue * keep;
                alpha = s.alpha * cover + alpha * keep;
            }
            uchar* texel = line + 4 * column;
            texel[0] = toByte(red);
            texel[1] = toByte(green);
            texel[2] = toByte(blue);
            texel[3] = toByte(alpha);
        }
    }
    return image;
}

}  // namespace korvane
