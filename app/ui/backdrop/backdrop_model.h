#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>

#include <numbers>

#include "animation_gate.h"
#include "ui/motion/decorative_ticker.h"

namespace korvane {

// One rising dot of the backdrop; fixed once made.
struct BackdropParticle {
    static constexpr double kFullPhase = 2 * std::numbers::pi;

    double x;      // 0..1 of the width at time 0
    double y;      // 0..1 of the height at time 0
    double size;   // radius in pixels
    double speed;  // heights per second
    double phase;  // 0 up to kFullPhase
    double depth;  // parallax factor
};

// The motion of the animated backdrop: its frames on the shared decorative ticker, the pointer
// parallax and the fixed particles, plus where each glow and particle stands at a time. It joins
// the ticker only while the area's window is shown. The pointer is read through a filter on the
// area's window: items above the backdrop take the hover events.
class BackdropModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY areaChanged)
    Q_PROPERTY(double time READ time NOTIFY frameChanged)
    Q_PROPERTY(QPointF parallax READ parallax NOTIFY frameChanged)
    // Where the glows (glow1, glow2, accent) stand now.
    Q_PROPERTY(QPointF glow1Centre READ glow1Centre NOTIFY frameChanged)
    Q_PROPERTY(QPointF glow2Centre READ glow2Centre NOTIFY frameChanged)
    Q_PROPERTY(QPointF glow3Centre READ glow3Centre NOTIFY frameChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr int kParticleCount = 46;
    static constexpr int kGlowCount = 3;
    static constexpr qint64 kFrameMs = DecorativeTicker::kFrameMs;
    static constexpr double kEase = 0.12;

    explicit BackdropModel(QObject* parent = nullptr);
    ~BackdropModel() override;

    // The same 46 particles on every run (seed 7, six draws each).
    static QList<BackdropParticle> makeParticles();
    static QPointF glowCentre(int index, QSizeF area, double t, QPointF parallax);
    static QPointF particleCentre(const BackdropParticle& p, QSizeF area, double t,
                                  QPointF parallax);
    // Alpha of a particle's colour at time t.
    static double particleAlpha(const BackdropParticle& p, double t, bool light);

    QQuickItem* area() const { return area_; }
    void setArea(QQuickItem* area);
    double time() const { return time_; }
    QPointF parallax() const { return parallax_; }
    QPointF targetParallax() const { return target_; }
    QPointF glow1Centre() const { return currentGlowCentre(0); }
    QPointF glow2Centre() const { return currentGlowCentre(1); }
    QPointF glow3Centre() const { return currentGlowCentre(2); }
    const QList<BackdropParticle>& particles() const { return particles_; }
    bool running() const { return gate_.shown(); }

    // One ticker call with the time since the model was made; false when throttled.
    bool tick(qint64 elapsedUs);
    // The pointer at `position` inside an area of `size`; ignored for an empty area.
    void hover(QPointF position, QSizeF size);

Q_SIGNALS:
    void areaChanged();
    void frameChanged();
    void runningChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();
    void followGate();
    QPointF currentGlowCentre(int index) const;

    QList<BackdropParticle> particles_;
    QPointer<QQuickItem> area_;
    QPointer<QWindow> window_;
    AnimationGate gate_;
    QMetaObject::Connection frames_;
    bool joined_ = false;
    // The ticker's time when the model was made: its own time starts there and runs on while
    // the backdrop is muted.
    qint64 originUs_ = 0;
    qint64 lastFrameUs_ = 0;
    double time_ = 0;
    QPointF target_;
    QPointF parallax_;
};

}  // namespace korvane
