#pragma once

#include <QTest>
#include <QTimer>

#include <chrono>

namespace korvane::test {

// Lets `count` periods of a timer started now pass. A poll of the same period started earlier
// has ticked at least `count - 1` times by then, however loaded the machine: timers fire in
// the order they fall due. For "the poll does nothing more" checks.
inline void letPeriodsPass(std::chrono::milliseconds period, int count) {
    QTimer reference;
    int ticks = 0;
    QObject::connect(&reference, &QTimer::timeout, [&ticks] { ++ticks; });
    reference.start(period);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= count, 60000);
}

}  // namespace korvane::test
