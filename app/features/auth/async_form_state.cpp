/*
 * Implements the form guard. run() refuses a second request while one is busy, clears the banner,
 * awaits the action, and maps an ApiException to its message and anything else to the generic
 * text. The QPointer and the shown_ check keep a late answer from touching a deleted or disposed
 * form, while the result still reaches the caller.
 */
#include "async_form_state.h"

#include <QPointer>

#include <optional>

#include "core/api/api_exception.h"
#include "features/auth/auth_texts.h"

namespace korvane {

QCoro::Task<bool> AsyncFormState::run(Action action) {
    if (busy_) {
        co_return false;
    }
    setBusy(true);
    clearError();
    QPointer<AsyncFormState> self(this);
    std::optional<QString> failure;
    try {
        QCoro::Task<> running = action();
        co_await std::move(running);
    } catch (const ApiException& error) {
        failure = error.message();
    } catch (...) {
        failure = auth_texts::genericError;
    }
    if (self && self->shown_) {
        self->setBusy(false);
        if (failure) {
            self->showError(*failure);
        }
    }
    co_return !failure.has_value();
}

void AsyncFormState::setError(const QString& message) {
    showError(message);
}

void AsyncFormState::clearError() {
    if (!error_.isEmpty()) {
        error_.clear();
        Q_EMIT errorChanged();
    }
}

void AsyncFormState::dispose() {
    if (!shown_) {
        return;
    }
    // Guarded by shown_, so onDisposed runs at most once.
    shown_ = false;
    onDisposed();
}

void AsyncFormState::setBusy(bool busy) {
    if (busy_ != busy) {
        busy_ = busy;
        Q_EMIT busyChanged();
    }
}

void AsyncFormState::showError(const QString& message) {
    if (error_ != message) {
        error_ = message;
        Q_EMIT errorChanged();
    }
    // The tick rises even when the message repeats, so the same error twice still shakes the form
    // twice.
    ++errorTick_;
    Q_EMIT errorTickChanged();
}

}  // namespace korvane
