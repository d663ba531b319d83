/*
 * Drives the animated backdrop. The model runs its own clock on the shared decorative ticker,
 * eases a parallax offset towards the pointer, and gives static formulas for where glows and
 * particles stand at any time. The gate's shownChanged decides when it joins or leaves the ticker.
 * Each ticker frame passes through tick, which throttles to kFrameMs and then emits frameChanged
 * for the views. Pointer moves arrive through an event filter on the area's current window, and
 * followWindow moves that filter whenever the area or its window changes.
 */
#include "backdrop_model.h"

#include <QEvent>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSinglePointEvent>

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// Per glow: amplitudes as fractions of the area's width and height, angular frequencies in radians
// per second of model time, and a phase in radians.
struct GlowMotion {
    double ampX, ampY, freqX, freqY, phase;
};

// glow1, glow2, accent
constexpr GlowMotion kGlows[BackdropModel::kGlowCount] = {
    {0.34, 0.26, 0.13, 0.11, 0.0},
    {0.36, 0.28, 0.10, 0.15, 2.1},
    {0.28, 0.34, 0.17, 0.12, 4.2},
};

}  // namespace

BackdropModel::BackdropModel(QObject* parent)
    : QObject(parent),
      particles_(makeParticles()),
      originUs_(DecorativeTicker::instance().elapsedUs()) {
    // The gate decides when the model joins or leaves the ticker. Muted windows stop the frames,
    // but the model's time keeps running from originUs_.
    connect(&gate_, &AnimationGate::shownChanged, this, &BackdropModel::followGate);
}

// Leave only when joined, so each join on the shared ticker is matched by exactly one leave.
BackdropModel::~BackdropModel() {
    if (joined_) {
        DecorativeTicker::instance().leave();
    }
}

QList<BackdropParticle> BackdropModel::makeParticles() {
    // The fixed seed gives the same particles on every run. Adding, dropping or reordering a
    // generateDouble call shifts every later particle.
    QRandomGenerator random(7);
    QList<BackdropParticle> particles;
    particles.reserve(kParticleCount);
    for (int i = 0; i < kParticleCount; ++i) {
        BackdropParticle p{};
        p.x = random.generateDouble();
        p.y = random.generateDouble();
        // Ranges: size 0.8 to 2.6 px and speed 0.012 to 0.042 heights per second, so one full rise
        // takes about 24 to 83 s. Depth runs from 0.3 to 1.2.
        p.size = 0.8 + 1.8 * random.generateDouble();
        p.speed = 0.012 + 0.03 * random.generateDouble();
        p.phase = BackdropParticle::kFullPhase * random.generateDouble();
        p.depth = 0.3 + 0.9 * random.generateDouble();
        particles.append(p);
    }
    return particles;
}

QPointF BackdropModel::glowCentre(int index, QSizeF area, double t, QPointF parallax) {
    // An out-of-range index falls back to the first or the last glow instead of reading past the
    // table.
    const GlowMotion& g = kGlows[std::clamp(index, 0, kGlowCount - 1)];
    // Example: glow1 at t = 0 has sin 0 = 0 and cos 0 = 1, so it stands at half the width and 0.76
    // of the height. Parallax then shifts it by 26 px per unit in x and 18 px per unit in y.
    return {
        area.width() * (g.ampX * std::sin(g.freqX * t + g.phase) + 0.5) + parallax.x() * 26,
        area.height() * (g.ampY * std::cos(g.freqY * t + 1.3 * g.phase) + 0.5) + parallax.y() * 18};
}

QPointF BackdropModel::particleCentre(const BackdropParticle& p, QSizeF area, double t,
                                      QPointF parallax) {
    // The inner fmod can be negative, so the +1 and the second fmod wrap it into 0..1. Example: y
    // 0.1, speed 0.02, t 10 gives −0.1, then 0.9, so a particle leaving the top comes back at the
    // bottom.
    const double yFraction = std::fmod(std::fmod(p.y - p.speed * t, 1.0) + 1.0, 1.0);
    return {
        (p.x + 0.012 * std::sin(0.4 * t + p.phase)) * area.width() + parallax.x() * 14 * p.depth,
        yFraction * area.height() + parallax.y() * 10 * p.depth};
}

double BackdropModel::particleAlpha(const BackdropParticle& p, double t, bool light) {
    // The base alpha (0.3 light, 0.22 dark) pulses between 35% and 100% of itself. Example: dark
    // with sin = −1 gives 0.22 × 0.35 = 0.077.
    return (light ? 0.3 : 0.22) * (0.35 + 0.65 * (0.5 + 0.5 * std::sin(1.4 * t + p.phase)));
}

void BackdropModel::setArea(QQuickItem* area) {
    if (area_ == area) {
        return;
    }
    // Drops the old area's windowChanged connection so a replaced area no longer moves the filter.
    if (area_ != nullptr) {
        disconnect(area_, nullptr, this, nullptr);
    }
    area_ = area;
    gate_.setItem(area);
    if (area_ != nullptr) {
        connect(area_, &QQuickItem::windowChanged, this, &BackdropModel::followWindow);
    }
    // Runs even for a null area, so the filter comes off the previous window.
    followWindow();
    Q_EMIT areaChanged();
}

void BackdropModel::followGate() {
    DecorativeTicker& ticker = DecorativeTicker::instance();
    // No change in shown means no join or leave, which keeps the ticker's joins and leaves paired.
    if (gate_.shown() == joined_) {
        return;
    }
    joined_ = gate_.shown();
    if (joined_) {
        // The connection is kept in frames_ so leaving removes only this lambda. Subtracting
        // originUs_ makes model time start at zero when the model was made.
        frames_ = connect(&ticker, &DecorativeTicker::frame, this,
                          [this](qint64 elapsedUs) { tick(elapsedUs - originUs_); });
        ticker.join();
    } else {
        disconnect(frames_);
        ticker.leave();
    }
    Q_EMIT runningChanged();
}

void BackdropModel::followWindow() {
    QWindow* window = area_ != nullptr ? area_->window() : nullptr;
    if (window == window_) {
        return;
    }
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (window_ != nullptr) {
        window_->installEventFilter(this);
    }
}

QPointF BackdropModel::currentGlowCentre(int index) const {
    const QSizeF size = area_ != nullptr ? area_->size() : QSizeF();
    return glowCentre(index, size, time_, parallax_);
}

bool BackdropModel::tick(qint64 elapsedUs) {
    // Integer milliseconds since the last accepted frame. Anything under kFrameMs is dropped with
    // no state change. Because lastFrameUs_ starts at 0, the first accepted frame needs at least
    // kFrameMs of model time.
    if ((elapsedUs - lastFrameUs_) / 1000 < kFrameMs) {
        return false;
    }
    lastFrameUs_ = elapsedUs;
    // Easing is per accepted frame, not per second. Each frame covers 12% of the remaining gap, so
    // reaching 90% of a new target takes about 18 frames (0.88^18 ≈ 0.1).
    parallax_ += kEase * (target_ - parallax_);
    time_ = static_cast<double>(elapsedUs) / 1e6;
    Q_EMIT frameChanged();
    return true;
}

void BackdropModel::hover(QPointF position, QSizeF size) {
    if (size.width() <= 0 || size.height() <= 0) {
        return;
    }
    // Maps the area to −1..1 with 0 at the middle. Example: (300, 100) in 600 × 400 gives (0,
    // −0.5). Points outside the area go beyond ±1.
    target_ = {(position.x() / size.width() - 0.5) * 2, (position.y() / size.height() - 0.5) * 2};
}

bool BackdropModel::eventFilter(QObject* watched, QEvent* event) {
    // Only MouseMove is read. The window gives scene positions, which mapFromScene turns into the
    // area's own coordinates.
    if (event->type() == QEvent::MouseMove && area_ != nullptr) {
        const auto* move = static_cast<QSinglePointEvent*>(event);
        hover(area_->mapFromScene(move->scenePosition()), area_->size());
    }
    // The event is always passed on, never consumed, so the items above still receive their hover
    // and mouse events.
    return QObject::eventFilter(watched, event);
}

}  // namespace korvane
