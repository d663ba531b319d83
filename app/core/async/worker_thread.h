#pragma once

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

// Runs `work` on a thread of its own, with an event loop there for the waits inside it, and
// resumes the caller on the caller's thread; what `work` throws is thrown there. For work that
// would hold up the window, such as reading thousands of files. `work` must not touch objects
// of the caller's thread.
QCoro::Task<> onWorkerThread(std::function<QCoro::Task<>()> work);

namespace detail {

template <typename T>
QCoro::Task<> keepResult(std::function<QCoro::Task<T>()> work,
                         std::shared_ptr<std::optional<T>> result) {
    T value = co_await work();
    *result = std::move(value);
}

}  // namespace detail

// The same for work with a value.
template <typename T>
QCoro::Task<T> onWorkerThread(std::function<QCoro::Task<T>()> work) {
    auto result = std::make_shared<std::optional<T>>();
    co_await onWorkerThread(
        std::function<QCoro::Task<>()>(std::bind(&detail::keepResult<T>, std::move(work), result)));
    co_return std::move(**result);
}

}  // namespace korvane
