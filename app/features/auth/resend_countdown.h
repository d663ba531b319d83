#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

namespace korvane {

// How long the countdown runs, in ticks of `tick`.
struct ResendTiming {
    int seconds = 60;
    std::chrono::milliseconds tick{1000};
};

// The countdown under a code entry that turns into a link for sending the code again. A form
// makes a new one each time it shows its code step.
class ResendCountdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its form")
    // "wait" while counting, "busy" while a resend runs, "go" while the link is offered.
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    // The waiting line, its number in Persian digits.
    Q_PROPERTY(QString waitText READ waitText NOTIFY changed)

public:
    using Resend = std::function<QCoro::Task<>()>;

    explicit ResendCountdown(Resend resend, ResendTiming timing = {}, QObject* parent = nullptr);

    QString phase() const;
    int secondsLeft() const { return left_; }
    bool sending() const { return sending_; }
    QString waitText() const;

    // Sends the code again; counts down anew after a success, offers the link at once after a
    // failure. Nothing else is shown either way.
    Q_INVOKABLE void resend();
    // The step left the screen: no more ticks, and a late resend changes nothing.
    void stop();

Q_SIGNALS:
    void changed();
    // A new code is on its way.
    void resent();

private:
    void restart();
    void tick();
    QCoro::Task<> runResend();

    Resend resend_;
    int seconds_;
    int left_ = 0;
    bool sending_ = false;
    bool stopped_ = false;
    QTimer timer_;
};

}  // namespace korvane
