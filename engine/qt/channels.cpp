/*
 * invoke creates a reply, passes it to the channel's handler or fails it at once with
 * kNotImplemented, and returns it. Whichever of succeed or fail runs first decides the outcome,
 * and later calls are ignored. finished is emitted on a later event-loop turn.
 */
#include "channels.h"

#include <QTimer>

namespace korvane::engine {

void ChannelReply::succeed(const QVariant& value) {
    if (finished_) {
        return;
    }
    value_ = value;
    finish();
}

void ChannelReply::fail(const QString& code, const QString& message) {
    if (finished_) {
        return;
    }
    // An empty code becomes "error", because isError tests for a non-empty code.
    errorCode_ = code.isEmpty() ? QStringLiteral("error") : code;
    errorMessage_ = message;
    finish();
}

void ChannelReply::finish() {
    finished_ = true;
    // Deferred so that a handler answering at once still answers after invoke() returned.
    QTimer::singleShot(0, this, &ChannelReply::finished);
}

void ChannelRegistry::setHandler(const QString& channel, ChannelHandler handler) {
    // insert replaces any earlier handler for the same channel.
    handlers_.insert(channel, std::move(handler));
}

ChannelReply* ChannelRegistry::invoke(const QString& channel, const QString& method,
                                      const QVariant& arguments) {
    // The reply has no parent, so the caller must delete it.
    auto* reply = new ChannelReply();
    const auto handler = handlers_.constFind(channel);
    if (handler == handlers_.constEnd()) {
        reply->fail(kNotImplemented, QStringLiteral("No handler on channel ") + channel);
    } else {
        (*handler)(method, arguments, reply);
    }
    return reply;
}

}  // namespace korvane::engine
