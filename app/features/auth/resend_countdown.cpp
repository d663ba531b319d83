/*
 * Counts down on a QTimer and, once the count reaches zero, lets resend start the supplied
 * coroutine. A success restarts the count and a failure offers the link again. stop makes both the
 * timer and the end of a pending resend inert.
 */
#include "resend_countdown.h"

#include <QPointer>

#include "core/async/detached.h"
#include "features/auth/auth_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

ResendCountdown::ResendCountdown(Resend resend, ResendTiming timing, QObject* parent)
    : QObject(parent), resend_(std::move(resend)), seconds_(timing.seconds) {
    timer_.setInterval(timing.tick);
    connect(&timer_, &QTimer::timeout, this, &ResendCountdown::tick);
    restart();
}

QString ResendCountdown::phase() const {
    // left_ reaches 0 only on the last tick, so "wait" covers every value from seconds_ down to 1.
    if (left_ >= 1) {
        return u"wait"_s;
    }
    return sending_ ? u"busy"_s : u"go"_s;
}

QString ResendCountdown::waitText() const {
    return auth_texts::resendWaitBefore + toPersianDigits(left_) + auth_texts::resendWaitAfter;
}

void ResendCountdown::resend() {
    if (stopped_ || sending_ || left_ > 0) {
        return;
    }
    sending_ = true;
    Q_EMIT changed();
    startDetached(runResend());
}

void ResendCountdown::stop() {
    stopped_ = true;
    timer_.stop();
}

void ResendCountdown::restart() {
    timer_.stop();
    left_ = seconds_;
    Q_EMIT changed();
    timer_.start();
}

void ResendCountdown::tick() {
    if (left_ > 1) {
        --left_;
    } else {
        timer_.stop();
        left_ = 0;
    }
    Q_EMIT changed();
}

QCoro::Task<> ResendCountdown::runResend() {
    // The guard detects deletion during the await, and stopped_ detects a form that has left the
    // step.
    QPointer<ResendCountdown> self(this);
    bool sent = false;
    try {
        QCoro::Task<> sending = resend_();
        co_await std::move(sending);
        sent = true;
    } catch (...) {
        // A failed resend is silent: the link comes back.
    }
    if (!self || self->stopped_) {
        co_return;
    }
    self->sending_ = false;
    if (sent) {
        self->restart();
        Q_EMIT self->resent();
    } else {
        Q_EMIT self->changed();
    }
}

}  // namespace korvane
