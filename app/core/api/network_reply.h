#pragma once

#include <QNetworkReply>

#include <optional>

namespace korvane {

// Owns a reply: deletes it once read, or lets an abandoned one finish and then delete itself.
class ReplyHandle {
public:
    explicit ReplyHandle(QNetworkReply* reply) : reply_(reply) {}
    ~ReplyHandle();
    ReplyHandle(const ReplyHandle&) = delete;
    ReplyHandle& operator=(const ReplyHandle&) = delete;

    QNetworkReply* get() const { return reply_; }
    QNetworkReply& operator*() const { return *reply_; }
    void abandon();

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
