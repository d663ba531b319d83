#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include <korvane/engine.h>

namespace korvane::engine {

// The answer to one channel call. It finishes exactly once, always after the call returned.
class KORVANE_ENGINE_API ChannelReply : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void succeed(const QVariant& value = {});
    void fail(const QString& code, const QString& message = {});

    bool isFinished() const { return finished_; }
    bool isError() const { return !errorCode_.isEmpty(); }
    QVariant value() const { return value_; }
    QString errorCode() const { return errorCode_; }
    QString errorMessage() const { return errorMessage_; }

Q_SIGNALS:
    void finished();

private:
    void finish();

    bool finished_ = false;
    QVariant value_;
    QString errorCode_;
    QString errorMessage_;
};

// Answers the methods of one channel. It calls succeed or fail on the reply, now or later.
using ChannelHandler =
    std::function<void(const QString& method, const QVariant& arguments, ChannelReply* reply)>;

// Named asynchronous channels between the application module and the host's plugins.
class KORVANE_ENGINE_API ChannelRegistry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Error code of a call to a channel or method that nobody answers.
    static inline const QString kNotImplemented = QStringLiteral("not-implemented");

    void setHandler(const QString& channel, ChannelHandler handler);
    bool hasHandler(const QString& channel) const { return handlers_.contains(channel); }

    // The caller owns the reply (deleteLater once finished).
    ChannelReply* invoke(const QString& channel, const QString& method,
                         const QVariant& arguments = {});

private:
    QHash<QString, ChannelHandler> handlers_;
};

}  // namespace korvane::engine
