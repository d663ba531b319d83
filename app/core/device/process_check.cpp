#include "process_check.h"

#include "core/async/worker_thread.h"
#include "core/platform/process_runner.h"
#include "core/platform/system.h"

namespace korvane {

namespace {

QCoro::Task<bool> checkHere(QString folder) {
    platform::SystemProcessRunner runner;
    bool running = false;
    try {
        running = co_await platform::anyProcessRunsFrom(runner, std::move(folder));
    } catch (...) {
        running = false;
    }
    co_return running;
}

}  // namespace

QCoro::Task<bool> isAnyProcessRunningFrom(QString folder) {
    // Every process of the system is looked at: on a thread of its own.
    const bool running = co_await onWorkerThread(
        std::function<QCoro::Task<bool>()>(std::bind(checkHere, std::move(folder))));
    co_return running;
}

}  // namespace korvane
