#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>

namespace korvane::test {

// Runs the event loop until the task ends and gives back its value or its exception.
// (QCoro::waitFor never returns when the task throws.)
template <typename T>
T waitFor(QCoro::Task<T> task) {
    QEventLoop loop;
    std::exception_ptr failure;
    bool done = false;
    using Stored = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
    Stored result{};
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
            } else {
                result = co_await std::move(task);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        loop.exec();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*result);
    }
}

}  // namespace korvane::test
