#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

namespace korvane::test {

// Drives every Qt animation of the process by hand: time moves only through advanceBy().
class ManualAnimationDriver : public QAnimationDriver {
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }

    // Animations started since the last step first join at the current time (Qt starts them
    // from the event loop, and the first one also starts this driver).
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
};

}  // namespace korvane::test
