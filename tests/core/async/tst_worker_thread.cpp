#include <QTest>
#include <QThread>

#include <stdexcept>

#include "core/async/worker_thread.h"
#include "wait_for.h"

using korvane::onWorkerThread;

class WorkerThreadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Work that ends at once may end before the caller starts to wait: each must still resume
    // it. Waiting on the thread's own signal missed such ends now and then on a busy machine,
    // and the caller waited for ever.
    void workThatEndsAtOnceResumesTheCaller() {
        const QThread* caller = QThread::currentThread();
        for (int i = 0; i < 500; ++i) {
            const int value = korvane::test::waitFor(onWorkerThread(
                std::function<QCoro::Task<int>()>([i]() -> QCoro::Task<int> { co_return i; })));
            QCOMPARE(value, i);
            QCOMPARE(QThread::currentThread(), caller);
        }
    }

    void whatTheWorkThrowsReachesTheCaller() {
        const QThread* caller = QThread::currentThread();
        const QThread* ranOn = nullptr;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 korvane::test::waitFor(onWorkerThread(
                                     std::function<QCoro::Task<>()>([&ranOn]() -> QCoro::Task<> {
                                         ranOn = QThread::currentThread();
                                         throw std::runtime_error("unreadable");
                                         co_return;
                                     }))));
        QVERIFY(ranOn != nullptr);
        QVERIFY(ranOn != caller);
    }
};

QTEST_GUILESS_MAIN(WorkerThreadTest)
#include "tst_worker_thread.moc"
