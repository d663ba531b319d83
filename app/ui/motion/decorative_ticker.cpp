#include "decorative_ticker.h"

namespace korvane {

DecorativeTicker& DecorativeTicker::instance() {
    static DecorativeTicker ticker;
    return ticker;
}

DecorativeTicker::DecorativeTicker() {
    // A timer, not a frame animation: the window is drawn again only for accepted ticks.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(elapsedUs()); });
    clock_.start();
}

void DecorativeTicker::join() {
    if (members_++ == 0) {
        timer_.start();
    }
}

void DecorativeTicker::leave() {
    if (members_ > 0 && --members_ == 0) {
        timer_.stop();
    }
}

bool DecorativeTicker::tick(qint64 elapsedUs) {
    if (elapsedUs - lastFrameUs_ < (kFrameMs - kSlackMs) * 1000) {
        return false;
    }
    lastFrameUs_ = elapsedUs;
    Q_EMIT frame(elapsedUs);
    return true;
}

}  // namespace korvane
