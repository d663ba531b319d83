#include "worker_thread.h"

#include <QCoroThread>
#include <QEventLoop>
#include <QThread>

#include <exception>

namespace korvane {
namespace {

QCoro::Task<> runToEnd(std::function<QCoro::Task<>()> work, std::exception_ptr& failure,
                       QEventLoop& loop, bool& done) {
    try {
        co_await work();
    } catch (...) {
        failure = std::current_exception();
    }
    done = true;
    loop.quit();
}

std::unique_ptr<QThread> workerFor(std::function<QCoro::Task<>()> work,
                                   std::shared_ptr<std::exception_ptr> failure) {
    return std::unique_ptr<QThread>(QThread::create([work = std::move(work), failure] {
        QEventLoop loop;
        bool done = false;
        auto running = runToEnd(work, *failure, loop, done);
        if (!done) {
            loop.exec();
        }
    }));
}

}  // namespace

QCoro::Task<> onWorkerThread(std::function<QCoro::Task<>()> work) {
    auto failure = std::make_shared<std::exception_ptr>();
    std::unique_ptr<QThread> thread = workerFor(std::move(work), failure);
    thread->start();
    co_await qCoro(thread.get()).waitForFinished();
    if (*failure) {
        std::rethrow_exception(*failure);
    }
}

}  // namespace korvane
