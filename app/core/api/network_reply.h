#pragma once

#include <QNetworkReply>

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

// The HTTP status of a complete answer; none when the exchange failed below HTTP (no
// connection, a broken transfer, a refused redirect). Qt flags 4xx and 5xx as errors too, so
// the status is what counts.
std::optional<int> answeredStatus(const QNetworkReply& reply);

// Whether a reply without an answer failed at the socket level.
bool isSocketFailure(const QNetworkReply& reply);

}  // namespace korvane
