#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace korvane {

// The one clock of every decorative motion (backdrop, glint, gradient text, pulse, shimmer,
// miniatures): all of them advance on the same accepted ticks, one every kFrameMs, so a screen
// with only decorative motion is drawn about 30 times a second. It runs only while some motion
// has joined it.
class DecorativeTicker : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kFrameMs = 32;
    static constexpr int kTickerMs = 16;
    // The timer now and then fires a little late; measured from a late tick, the next one on
    // time would fall short of kFrameMs and wait a whole timer period more (48 ms). Accepting a
    // tick half a timer period early keeps the cadence.
    static constexpr qint64 kSlackMs = kTickerMs / 2;

    static DecorativeTicker& instance();

    // Microseconds since the ticker was made.
    qint64 elapsedUs() const { return clock_.nsecsElapsed() / 1000; }
    void join();
    void leave();
    bool running() const { return members_ > 0; }

    // One ticker call at `elapsedUs`; false when throttled (closer than kFrameMs - kSlackMs to
    // the last accepted tick).
    bool tick(qint64 elapsedUs);

Q_SIGNALS:
    // An accepted tick.
    void frame(qint64 elapsedUs);

private:
    DecorativeTicker();

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastFrameUs_ = 0;
    int members_ = 0;
};

}  // namespace korvane
