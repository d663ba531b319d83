#include "process_check.h"

#include "core/platform/process_runner.h"
#include "core/platform/system.h"

namespace korvane {

QCoro::Task<bool> isAnyProcessRunningFrom(QString folder) {
    platform::SystemProcessRunner runner;
    bool running = false;
    try {
        running = co_await platform::anyProcessRunsFrom(runner, std::move(folder));
    } catch (...) {
        running = false;
    }
    co_return running;
}

}  // namespace korvane
