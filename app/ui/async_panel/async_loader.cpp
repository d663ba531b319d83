/*
 * Runs loads for an asynchronous panel as detached coroutines. Each run takes a number from
 * beginRun, awaits the source's task, and hands the data or a failure message to applyData or
 * applyFailure. Both of those ignore any run that is no longer the newest. A run holds only a
 * guarded pointer to the loader, so a loader destroyed mid-load is left alone.
 */
#include "async_loader.h"

#include <optional>
#include <stdexcept>

#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "ui/async_panel/async_panel_texts.h"

namespace korvane {
namespace {

QCoro::Task<QVariant> startLoad(QPointer<AsyncSource> source) {
    if (!source) {
        // This throws before any task exists, inside the caller's try block, so a missing source
        // ends as the generic load-failed message.
        throw std::logic_error("no load");
    }
    return source->start();
}

}  // namespace

AsyncLoader::AsyncLoader(QObject* parent) : QObject(parent) {}

void AsyncLoader::setLoad(AsyncSource* load) {
    if (load == load_) {
        return;
    }
    // A new load alone does not reload; the next run uses it.
    load_ = load;
    Q_EMIT loadChanged();
}

void AsyncLoader::setReloadKey(const QVariant& key) {
    if (key == reloadKey_) {
        return;
    }
    reloadKey_ = key;
    Q_EMIT reloadKeyChanged();
    // Before componentComplete, a key change is only stored; the first load happens on completion.
    if (complete_) {
        reload();
    }
}

AsyncLoader::Phase AsyncLoader::phase() const {
    if (hasData_) {
        return Loaded;
    }
    return hasError_ ? Failed : Loading;
}

QString AsyncLoader::retryLabel() {
    return texts::kAsyncRetry;
}

void AsyncLoader::componentComplete() {
    complete_ = true;
    reload();
}

QCoro::Task<> AsyncLoader::run() {
    return runFor(QPointer<AsyncLoader>(this));
}

void AsyncLoader::reload() {
    startDetached(run());
}

QCoro::Task<> AsyncLoader::runFor(QPointer<AsyncLoader> self) {
    if (!self) {
        co_return;
    }
    const int run = self->beginRun();
    std::optional<QVariant> data;
    QString failure;
    try {
        QCoro::Task<QVariant> pending = startLoad(self->load_);
        QVariant loaded = co_await std::move(pending);
        data = std::move(loaded);
    } catch (const ApiException& e) {
        failure = e.message();
    } catch (...) {
        failure = texts::kAsyncLoadFailed;
    }
    // The panel may have gone while the load was under way.
    if (!self) {
        co_return;
    }
    if (data) {
        self->applyData(run, *data);
    } else {
        self->applyFailure(run, failure);
    }
}

int AsyncLoader::beginRun() {
    ++newestRun_;
    // Clearing the error at the start of a run puts a panel that has no data back into Loading
    // while it retries.
    if (hasError_) {
        hasError_ = false;
        errorMessage_.clear();
        Q_EMIT changed();
    }
    return newestRun_;
}

void AsyncLoader::applyData(int run, const QVariant& data) {
    // For example, with runs 1 and 2 started in turn, run 1 finishing after run 2 began sees 1 !=
    // 2 and is dropped.
    if (run != newestRun_) {
        return;
    }
    hasData_ = true;
    data_ = data;
    Q_EMIT changed();
}

void AsyncLoader::applyFailure(int run, const QString& message) {
    if (run != newestRun_) {
        return;
    }
    hasError_ = true;
    errorMessage_ = message;
    Q_EMIT changed();
}

}  // namespace korvane
