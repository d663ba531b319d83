#pragma once

#include <QCoroTask>

namespace korvane {

// A task with nothing to do: what an action returns when it decides not to start.
inline QCoro::Task<> finishedTask() {
    co_return;
}

}  // namespace korvane
