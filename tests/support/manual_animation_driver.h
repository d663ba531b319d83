#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

namespace korvane::test {

// Drives every Qt animation of the process by hand: time moves only through advanceBy().
class ManualAnimationDriver : public QAnimationDriver {
public:
    // An endless animation keeps the driver running: Qt mixes in the real clock whenever its
    // driver stops and starts again.
    ManualAnimationDriver() {
        install();
        keepAlive_.setStartValue(0.0);
        keepAlive_.setEndValue(1.0);
        keepAlive_.setDuration(1000);
        keepAlive_.setLoopCount(-1);
        keepAlive_.start();
        advanceBy(0);
    }
    ~ManualAnimationDriver() override {
        keepAlive_.stop();
        uninstall();
    }

    // Animations started since the last step first join at the current time (Qt starts them
    // from the event loop).
    void advanceBy(qint64 ms) {
        QCoreApplication::processEvents();
        advance();
        QCoreApplication::processEvents();
        elapsed_ += ms;
        advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
    QVariantAnimation keepAlive_;
};

}  // namespace korvane::test
