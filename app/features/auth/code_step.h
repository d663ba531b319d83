#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "features/auth/resend_countdown.h"

namespace korvane {

class ApiClient;

// The line above the code cells, the number in Persian digits.
QString codeLine(const QString& number);
// Asks the platform to send a one-time code to the number by SMS.
QCoro::Task<> requestCode(ApiClient& api, QString phone);

// The one-time-code step of a form: the code typed into its cells, kept only in C++, and the
// resend countdown while the step is shown. The form owns it and says when the step appears and
// leaves.
class CodeStep {
public:
    // `onCleared` tells the view to empty its cells; countdowns are made as children of `form`.
    CodeStep(QObject& form, ResendTiming timing, std::function<void()> onCleared);

    const QString& code() const { return code_; }
    void setCode(const QString& code) { code_ = code; }
    ResendCountdown* countdown() const { return countdown_; }

    // The step appears with new cells and a new countdown that sends the code again with `resend`.
    void show(ResendCountdown::Resend resend);
    // The step leaves: no countdown, and no earlier code is ever sent from new cells.
    void hide();
    // A sent code was refused or a new one is on its way: the cells and the code are one value.
    void empty();
    // The form left the screen: no more ticks.
    void stop();

private:
    QObject& form_;
    ResendTiming timing_;
    std::function<void()> onCleared_;
    QString code_;
    QPointer<ResendCountdown> countdown_;
};

}  // namespace korvane
