#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <stdexcept>

#include "channels.h"

namespace korvane {

// A channel call that the host answered with an error, or that nobody answers.
class ChannelError : public std::runtime_error {
public:
    ChannelError(QString channel, QString method, QString code, QString message);

    const QString& channel() const { return channel_; }
    const QString& method() const { return method_; }
    const QString& code() const { return code_; }

private:
    QString channel_;
    QString method_;
    QString code_;
};

// Calls one method on a named channel and waits for its answer; throws ChannelError.
QCoro::Task<QVariant> callChannel(engine::ChannelRegistry& channels, QString channel,
                                  QString method, QVariant arguments = {});

}  // namespace korvane
