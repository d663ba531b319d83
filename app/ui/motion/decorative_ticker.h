#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace korvane {

// The one clock of every decorative motion (backdrop, glint, gradient text, pulse, shimmer,
// miniatures): all of them advance on the same accepted ticks, at most one every kFrameMs, so
// a screen with only decorative motion is drawn at most about 30 times a second. It runs only
// while some motion has joined it.
class DecorativeTicker : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kFrameMs = 32;
    static constexpr int kTickerMs = 16;

    static DecorativeTicker& instance();

    // Microseconds since the ticker was made.
    qint64 elapsedUs() const { return clock_.nsecsElapsed() / 1000; }
    void join();
    void leave();
    bool running() const { return members_ > 0; }

    // One ticker call at `elapsedUs`; false when throttled.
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
