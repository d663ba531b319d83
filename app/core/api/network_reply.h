#pragma once

#include <QCoroTask>
#include <QNetworkReply>

#include <chrono>
#include <optional>

namespace korvane {

// Owns a reply and deletes it when it goes.
class ReplyHandle {
public:
    explicit ReplyHandle(QNetworkReply* reply) : reply_(reply) {}
    ~ReplyHandle();
    ReplyHandle(const ReplyHandle&) = delete;
    ReplyHandle& operator=(const ReplyHandle&) = delete;

    QNetworkReply* get() const { return reply_; }
    QNetworkReply& operator*() const { return *reply_; }

private:
    QNetworkReply* reply_;
};

// Waits until the reply finishes or the bound passes, whichever the event loop delivers first;
// true when the reply finished. (QCoro's own bounded wait resumes its caller a second time, on a
// frame already gone, when a busy loop delivers the answer and the bound in one pass.)
QCoro::Task<bool> finishedWithin(QNetworkReply& reply, std::chrono::milliseconds bound);

// The HTTP status of a complete answer; none when the exchange failed below HTTP (no
// connection, a broken transfer, a refused redirect). Qt flags 4xx and 5xx as errors too, so
// the status is what counts.
std::optional<int> answeredStatus(const QNetworkReply& reply);

// Whether a reply without an answer failed at the socket level.
bool isSocketFailure(const QNetworkReply& reply);

}  // namespace korvane
