/*
 * Drives a looping decorative phase for QML. follow joins the shared DecorativeTicker only while
 * running and while the gate reports the item shown, and leaves it otherwise, so joined_ mirrors
 * membership and the destructor leaves only when still joined. Each accepted frame adds the time
 * since the previous one to runUs_. phase reads that run time modulo the period.
 */
#include "decorative_clock.h"

#include <cmath>

#include "core/curves/easing_curves.h"
#include "ui/motion/decorative_ticker.h"

namespace korvane {

DecorativeClock::DecorativeClock(QObject* parent) : QObject(parent) {
    connect(&gate_, &AnimationGate::shownChanged, this, &DecorativeClock::follow);
}

DecorativeClock::~DecorativeClock() {
    if (joined_) {
        DecorativeTicker::instance().leave();
    }
}

double DecorativeClock::swingAt(double phase) {
    static const QEasingCurve curve = easingCurve(Curve::easeInOut);
    // The first half eases up to 1 at phase 0.5 and the second mirrors it back down: phase 0.25
    // gives curve(0.5), and 0.75 gives 1 - curve(0.5).
    return phase < 0.5 ? curve.valueForProgress(2 * phase)
                       : 1 - curve.valueForProgress(2 * phase - 1);
}

void DecorativeClock::setItem(QQuickItem* item) {
    if (item == gate_.item()) {
        return;
    }
    gate_.setItem(item);
    Q_EMIT itemChanged();
}

void DecorativeClock::setRunning(bool running) {
    if (running == running_) {
        return;
    }
    running_ = running;
    if (running_) {
        runUs_ = 0;
        Q_EMIT phaseChanged();
    }
    follow();
    Q_EMIT runningChanged();
}

void DecorativeClock::setPeriod(int period) {
    if (period == period_ || period <= 0) {
        return;
    }
    period_ = period;
    Q_EMIT periodChanged();
    Q_EMIT phaseChanged();
}

double DecorativeClock::phase() const {
    const qint64 periodUs = static_cast<qint64>(period_) * 1000;
    return static_cast<double>(runUs_ % periodUs) / static_cast<double>(periodUs);
}

void DecorativeClock::follow() {
    const bool join = running_ && gate_.shown();
    if (join == joined_) {
        return;
    }
    joined_ = join;
    DecorativeTicker& ticker = DecorativeTicker::instance();
    if (joined_) {
        // Taking the baseline at join keeps time spent unjoined out of runUs_ on the first frame.
        lastUs_ = ticker.elapsedUs();
        frames_ = connect(&ticker, &DecorativeTicker::frame, this, &DecorativeClock::advance);
        ticker.join();
    } else {
        disconnect(frames_);
        ticker.leave();
    }
    Q_EMIT advancingChanged();
}

void DecorativeClock::advance(qint64 elapsedUs) {
    runUs_ += elapsedUs - lastUs_;
    lastUs_ = elapsedUs;
    Q_EMIT phaseChanged();
}

}  // namespace korvane
