#include "network_reply.h"

#include <QTimer>

#include <coroutine>

namespace korvane {
namespace {

// Settles once, on the reply's end or on the bound, and resumes the waiting coroutine from the
// event loop rather than from inside the reply's signal.
class FinishOrBound {
public:
    FinishOrBound(QNetworkReply& reply, std::chrono::milliseconds bound)
        : reply_(reply), finished_(reply.isFinished()) {
        bound_.setSingleShot(true);
        bound_.setInterval(bound);
    }
    FinishOrBound(const FinishOrBound&) = delete;
    FinishOrBound& operator=(const FinishOrBound&) = delete;

    // What co_await takes: GCC 12 copies an awaited lvalue, so the state stays put here.
    struct Settled {
        FinishOrBound& race;
        bool await_ready() const { return race.finished_; }
        void await_suspend(std::coroutine_handle<> waiting) { race.start(waiting); }
        bool await_resume() const { return race.finished_; }
    };
    Settled settled() { return Settled{*this}; }

private:
    void start(std::coroutine_handle<> waiting) {
        waiting_ = waiting;
        end_ =
            QObject::connect(&reply_, &QNetworkReply::finished, &bound_, [this] { settle(true); });
        QObject::connect(&bound_, &QTimer::timeout, &bound_, [this] { settle(false); });
        bound_.start();
    }

    void settle(bool finished) {
        bound_.stop();
        QObject::disconnect(end_);
        finished_ = finished;
        // Dropped with the timer if the waiting frame goes first.
        QMetaObject::invokeMethod(
            &bound_, [waiting = waiting_] { waiting.resume(); }, Qt::QueuedConnection);
    }

    QNetworkReply& reply_;
    bool finished_;
    QTimer bound_;
    QMetaObject::Connection end_;
    std::coroutine_handle<> waiting_;
};

}  // namespace

ReplyHandle::~ReplyHandle() {
    reply_->deleteLater();
}

QCoro::Task<bool> finishedWithin(QNetworkReply& reply, std::chrono::milliseconds bound) {
    FinishOrBound race(reply, bound);
    const bool finished = co_await race.settled();
    co_return finished;
}

std::optional<int> answeredStatus(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return std::nullopt;
    }
    const QNetworkReply::NetworkError error = reply.error();
    // Network-layer and proxy errors, and a malformed answer, mean the body did not arrive whole.
    const bool belowHttp =
        (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
        error == QNetworkReply::ProtocolFailure;
    if (belowHttp) {
        return std::nullopt;
    }
    return status.toInt();
}

bool isSocketFailure(const QNetworkReply& reply) {
    switch (reply.error()) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return true;
        default:
            return false;
    }
}

}  // namespace korvane
