#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace korvane {

// The request guard every sign-in form is built on: one request at a time, the busy state of
// the primary button, the message of the form's banner and a counter that shakes the form once
// per error. A form that left the screen is disposed: late answers change nothing on it.
class AsyncFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the sign-in screen")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Empty while the banner shows nothing.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(int errorTick READ errorTick NOTIFY errorTickChanged)

public:
    using Action = std::function<QCoro::Task<>()>;

    using QObject::QObject;

    bool busy() const { return busy_; }
    QString error() const { return error_; }
    int errorTick() const { return errorTick_; }
    bool isShown() const { return shown_; }
    // Follows one of the form's links (to another view) while the form is still shown.
    void followLink(const std::function<void()>& link) const {
        if (shown_ && link) {
            link();
        }
    }

    // Runs one request: false at once while another runs; else true when it completed, false
    // when it failed (its message is then shown). The caller hears the result even when the
    // form was disposed meanwhile.
    QCoro::Task<bool> run(Action action);
    // A validation message found before any request.
    void setError(const QString& message);
    // Step and tab changes clear the banner.
    void clearError();

    // The form left the screen: timers stop and nothing changes on it any more.
    void dispose();

Q_SIGNALS:
    void busyChanged();
    void errorChanged();
    void errorTickChanged();

protected:
    virtual void onDisposed() {}

private:
    void setBusy(bool busy);
    void showError(const QString& message);

    bool busy_ = false;
    QString error_;
    int errorTick_ = 0;
    bool shown_ = true;
};

}  // namespace korvane
