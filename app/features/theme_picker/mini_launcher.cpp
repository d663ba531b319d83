#include "mini_launcher.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "ui/scene/fading_material.h"

namespace korvane {
namespace {

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

// A disc of radius r blurred with deviation sigma, as a radial gradient about its centre: the
// blurred edge profile, sampled out to three deviations past the rim.
QBrush blurredDisc(QPointF centre, double r, double sigma, const QColor& colour) {
    const double reach = r + 3 * sigma;
    QRadialGradient gradient(centre, reach);
    const auto coverage = [&](double d) {
        return 0.5 * std::erfc((d - r) / (sigma * std::numbers::sqrt2));
    };
    const double peak = coverage(0);
    constexpr int kStops = 12;
    for (int i = 0; i <= kStops; ++i) {
        const double d = reach * i / kStops;
        gradient.setColorAt(static_cast<double>(i) / kStops,
                            withAlpha(colour, i == kStops ? 0 : coverage(d) / peak));
    }
    return QBrush(gradient);
}

void fillRound(QPainter& p, const QRectF& r, double radius, const QBrush& brush) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

}  // namespace

MiniLauncher::MiniLauncher(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

double MiniLauncher::drift(double t, bool animate) {
    return std::sin(2 * std::numbers::pi * t) * (animate ? 9 : 3);
}

void MiniLauncher::setPalette(const LauncherPalette& palette) {
    if (palette == palette_) {
        return;
    }
    palette_ = palette;
    preparedSize_ = {};
    update();
    Q_EMIT paletteChanged();
}

void MiniLauncher::setT(double t) {
    if (t == t_) {
        return;
    }
    t_ = t;
    update();
    Q_EMIT tChanged();
}

void MiniLauncher::setAnimate(bool animate) {
    if (animate == animate_) {
        return;
    }
    animate_ = animate;
    update();
    Q_EMIT animateChanged();
}

void MiniLauncher::setRadius(double radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    preparedSize_ = {};
    update();
    Q_EMIT radiusChanged();
}

void MiniLauncher::prepare(qreal dpr) {
    const double W = width();
    const double H = height();
    const bool light = !palette_.isDark;
    const QSize pixels(qCeil(W * dpr), qCeil(H * dpr));

    // A plain gradient fill costs a frame no more than copying it from an image would.
    QLinearGradient background(QPointF(W, 0), QPointF(0, H));
    background.setColorAt(0, palette_.background);
    background.setColorAt(1, palette_.surface);
    background_ = QBrush(background);

    chrome_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    chrome_.setDevicePixelRatio(dpr);
    chrome_.fill(Qt::transparent);
    {
        QPainter p(&chrome_);
        p.setRenderHint(QPainter::Antialiasing);
        const QPen hairline(palette_.border, 0);
        // Sidebar and its menu pills; the second pill is the current page.
        p.setPen(hairline);
        p.setBrush(palette_.glassStrong);
        p.drawRoundedRect(QRectF(0.78 * W, 0.08 * H, 0.16 * W, 0.84 * H), 8, 8);
        for (int i = 0; i < 4; ++i) {
            fillRound(p, QRectF(0.8 * W, (0.16 + 0.13 * i) * H, 0.12 * W, 0.07 * H), 5,
                      i == 1 ? palette_.accent : withAlpha(palette_.textMuted, 0.35));
        }
        // Hero card with three bars.
        QLinearGradient hero(QPointF(0.08 * W, 0), QPointF(0.72 * W, 0));
        hero.setColorAt(0, withAlpha(palette_.accent2, 0.85));
        hero.setColorAt(1, withAlpha(palette_.accent, 0.85));
        fillRound(p, QRectF(0.08 * W, 0.08 * H, 0.64 * W, 0.36 * H), 10, hero);
        fillRound(p, QRectF(0.5 * W, 0.16 * H, 0.18 * W, 0.05 * H), 4,
                  withAlpha(palette_.onAccent, 0.75));
        fillRound(p, QRectF(0.56 * W, 0.24 * H, 0.12 * W, 0.035 * H), 3,
                  withAlpha(palette_.onAccent, 0.45));
        fillRound(p, QRectF(0.54 * W, 0.34 * H, 0.14 * W, 0.07 * H), 6, palette_.onAccent);
        // Game tiles: tile, cover, title.
        const QColor covers[3] = {palette_.accent, palette_.accent2, palette_.glow1};
        for (int i = 0; i < 3; ++i) {
            p.setPen(hairline);
            p.setBrush(palette_.glassStrong);
            p.drawRoundedRect(QRectF((0.08 + 0.22 * i) * W, 0.52 * H, 0.2 * W, 0.4 * H), 9, 9);
            fillRound(p, QRectF((0.095 + 0.22 * i) * W, 0.545 * H, 0.17 * W, 0.22 * H), 6,
                      withAlpha(covers[i], 0.55));
            fillRound(p, QRectF((0.095 + 0.22 * i) * W, 0.8 * H, 0.12 * W, 0.03 * H), 3,
                      withAlpha(palette_.text, 0.7));
        }
    }

    const double r1 = 0.34 * W, s1 = 0.2 * W;
    const double r2 = 0.36 * W, s2 = 0.22 * W;
    const QPointF c1(0.25 * W, 0.2 * H), c2(0.82 * W, 0.78 * H);
    glow1_ = blurredDisc(c1, r1, s1, withAlpha(palette_.glow1, light ? 0.7 : 0.5));
    glow2_ = blurredDisc(c2, r2, s2, withAlpha(palette_.glow2, light ? 0.65 : 0.45));
    glow1Rect_ =
        QRectF(c1.x() - r1 - 3 * s1, c1.y() - r1 - 3 * s1, 2 * (r1 + 3 * s1), 2 * (r1 + 3 * s1));
    glow2Rect_ =
        QRectF(c2.x() - r2 - 3 * s2, c2.y() - r2 - 3 * s2, 2 * (r2 + 3 * s2), 2 * (r2 + 3 * s2));

    clip_ = QPainterPath();
    clip_.addRoundedRect(QRectF(0, 0, W, H), radius_, radius_);
    preparedSize_ = size();
    preparedDpr_ = dpr;
}

void MiniLauncher::paint(QPainter* painter) {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    const qreal dpr = painter->device()->devicePixelRatioF();
    if (preparedSize_ != size() || preparedDpr_ != dpr) {
        prepare(dpr);
    }
    const double s = drift(t_, animate_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(clip_);
    painter->fillRect(QRectF(0, 0, width(), height()), background_);
    painter->setPen(Qt::NoPen);
    painter->save();
    painter->translate(s, 0);
    painter->setBrush(glow1_);
    painter->drawRect(glow1Rect_);
    painter->translate(-2 * s, 0);
    painter->setBrush(glow2_);
    painter->drawRect(glow2Rect_);
    painter->restore();
    painter->drawImage(QPointF(0, 0), chrome_);
}

QSGNode* MiniLauncher::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    return drawWithFadingMaterialOnly(QQuickPaintedItem::updatePaintNode(old, data));
}

}  // namespace korvane
