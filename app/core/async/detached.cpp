/*
 * Starts a task nobody awaits, wrapping it in a coroutine that passes any exception to an optional
 * handler.
 */
#include "detached.h"

namespace korvane {
namespace {

QCoro::Task<> guarded(QCoro::Task<> task, std::function<void(std::exception_ptr)> onFailure) {
    // catch (...) takes every exception type, so nothing escapes the guard coroutine.
    try {
        co_await std::move(task);
    } catch (...) {
        if (onFailure) {
            onFailure(std::current_exception());
        }
    }
}

}  // namespace

void startDetached(QCoro::Task<> task, std::function<void(std::exception_ptr)> onFailure) {
    // The frame frees itself when it finishes.
    [[maybe_unused]] auto running = guarded(std::move(task), std::move(onFailure));
}

}  // namespace korvane
