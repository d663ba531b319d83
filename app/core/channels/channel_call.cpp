/*
 * Turns a channel invocation into an awaitable call: callChannel starts it on the registry,
 * suspends until the reply finishes, then returns the reply's value or throws ChannelError with
 * the channel, method and the host's code. The reply is released with deleteLater when the
 * coroutine leaves, on return or throw.
 */
#include "channel_call.h"

#include <QCoroSignal>
#include <QPointer>
#include <QScopeGuard>

namespace korvane {

// The what() text reads "channel.method: code message"; the message is kept only there, not in a
// field.
ChannelError::ChannelError(QString channel, QString method, QString code, QString message)
    : std::runtime_error((channel + QLatin1Char('.') + method + QLatin1String(": ") + code +
                          QLatin1Char(' ') + message)
                             .toStdString()),
      channel_(std::move(channel)),
      method_(std::move(method)),
      code_(std::move(code)) {}

QCoro::Task<QVariant> callChannel(engine::ChannelRegistry& channels, QString channel,
                                  QString method, QVariant arguments) {
    QPointer<engine::ChannelReply> reply = channels.invoke(channel, method, arguments);
    const auto release = qScopeGuard([reply] {
        if (reply) {
            reply->deleteLater();
        }
    });
    // A reply always signals after invoke() returned, so waiting here never misses it.
    co_await qCoro(reply.data(), &engine::ChannelReply::finished);
    if (reply->isError()) {
        throw ChannelError(channel, method, reply->errorCode(), reply->errorMessage());
    }
    co_return reply->value();
}

}  // namespace korvane
