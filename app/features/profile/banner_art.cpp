/*
 * Paints the default profile banner as a QQuickPaintedItem. There are four layers: a diagonal
 * accent gradient, a light soft disc near the top right, a dark soft disc near the bottom left,
 * and a grid of small dots. The soft discs imitate a Gaussian blur with a radial gradient whose
 * alpha follows the normal CDF of the distance from the rim. Both disc sizes and both blur widths
 * scale with the item's height. Changing either accent emits colorsChanged and schedules a
 * repaint.
 */
#include "banner_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace korvane {

namespace {

constexpr double kDotStart = 14;
// Dot spacing in pixels, the same on both axes.
constexpr double kDotStep = 26;
constexpr double kDotRadius = 1.1;
// Stops of the soft discs' fall-off, out to this many blur sigmas beyond the rim.
constexpr int kFalloffStops = 10;
// At 2.5 sigma past the rim the cover is about 0.6%, so cutting the gradient there leaves no
// visible edge.
constexpr double kFalloffSigmas = 2.5;

// A filled disc under a normal blur of `sigma`, drawn as a radial gradient whose alpha follows
// the blurred edge: full inside, half at the rim, fading out over a few sigmas.
void paintSoftDisc(QPainter& painter, QPointF centre, double radius, double sigma,
                   const QColor& color) {
    // The gradient reaches beyond the rim so the blurred fall-off has room.
    const double outer = radius + kFalloffSigmas * sigma;
    QRadialGradient gradient(centre, outer);
    for (int i = 0; i <= kFalloffStops; ++i) {
        // Stop positions run evenly from the centre (0) to the outer radius (1).
        const double at = static_cast<double>(i) / kFalloffStops;
        // Signed distance from the rim in sigmas, positive inside the disc.
        const double edge = (radius - at * outer) / sigma;
        // This is the normal CDF of the signed distance. It is 0.5 on the rim, and at the outer
        // end, where edge is -2.5, it is about 0.006. At the centre of the light disc (radius
        // 0.9h, sigma 0.3h) edge is 3, giving about 0.999.
        const double cover = 0.5 * std::erfc(-edge / std::sqrt(2.0));
        QColor stop = color;
        // The colour's own alpha is scaled, so a 10% white disc never gets more opaque than 10%.
        stop.setAlphaF(static_cast<float>(color.alphaF() * cover));
        gradient.setColorAt(at, stop);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    // The ellipse spans the whole gradient radius so no stop is clipped.
    painter.drawEllipse(centre, outer, outer);
}

}  // namespace

QList<double> bannerDotOffsets(double extent) {
    QList<double> offsets;
    // Example: an extent of 70 gives 14, 40 and 66; an extent of 14 or less gives none.
    for (double at = kDotStart; at < extent; at += kDotStep) {
        offsets.append(at);
    }
    return offsets;
}

BannerArt::BannerArt(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void BannerArt::setAccent(const QColor& color) {
    // Repaints only on a real change; each accent setter emits the same shared signal.
    if (color != accent_) {
        accent_ = color;
        Q_EMIT colorsChanged();
        update();
    }
}

void BannerArt::setAccent2(const QColor& color) {
    if (color != accent2_) {
        accent2_ = color;
        Q_EMIT colorsChanged();
        update();
    }
}

void BannerArt::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    // A zero or negative size has nothing to paint, and it would also make the disc sizes zero.
    if (w <= 0 || h <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);

    // Runs from the top-right corner (accent) to the bottom-left corner (accent2).
    QLinearGradient wash(QPointF(w, 0), QPointF(0, h));
    wash.setColorAt(0, accent_);
    wash.setColorAt(1, accent2_);
    painter->fillRect(QRectF(0, 0, w, h), wash);

    // Centre, radius and sigma all depend on h, so the light's look keeps to the banner's height
    // whatever its width.
    paintSoftDisc(*painter, QPointF(0.82 * w, 0.10 * h), 0.9 * h, 0.3 * h,
                  QColor::fromRgbF(1, 1, 1, 0.10f));
    paintSoftDisc(*painter, QPointF(0.10 * w, 0.95 * h), 0.8 * h, 0.3 * h,
                  QColor::fromRgbF(0, 0, 0, 0.18f));

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgbF(1, 1, 1, 0.16f));
    // The row offsets are computed once, outside the column loop.
    const QList<double> rows = bannerDotOffsets(h);
    for (const double x : bannerDotOffsets(w)) {
        for (const double y : rows) {
            // The dots are drawn last, so they sit above the wash and both discs.
            painter->drawEllipse(QPointF(x, y), kDotRadius, kDotRadius);
        }
    }
}

}  // namespace korvane
