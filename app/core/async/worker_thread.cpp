#include "worker_thread.h"

#include <QCoroFuture>
#include <QEventLoop>
#include <QFuture>
#include <QPromise>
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
                                   std::shared_ptr<std::exception_ptr> failure,
                                   std::shared_ptr<QPromise<void>> ended) {
    return std::unique_ptr<QThread>(QThread::create([work = std::move(work), failure, ended] {
        {
            QEventLoop loop;
            bool done = false;
            auto running = runToEnd(work, *failure, loop, done);
            if (!done) {
                loop.exec();
            }
        }
        ended->finish();
    }));
}

}  // namespace

QCoro::Task<> onWorkerThread(std::function<QCoro::Task<>()> work) {
    auto failure = std::make_shared<std::exception_ptr>();
    auto ended = std::make_shared<QPromise<void>>();
    const QFuture<void> end = ended->future();
    ended->start();
    std::unique_ptr<QThread> thread = workerFor(std::move(work), failure, ended);
    thread->start();
    // Waiting on a future, not on the thread's finished signal: that signal is missed when the
    // work ends between the check for an ended thread and the connection to it, and the caller
    // then waits for ever.
    co_await qCoro(end).waitForFinished();
    // Past its work, the thread is only returning: this join is immediate.
    thread->wait();
    if (*failure) {
        std::rethrow_exception(*failure);
    }
}

}  // namespace korvane
