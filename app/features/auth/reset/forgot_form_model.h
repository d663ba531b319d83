#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QString>

#include <functional>

#include "features/auth/async_form_state.h"
#include "features/auth/code_step.h"

namespace korvane {

class ApiClient;

// The password reset: the account's mobile number, then the SMS code with the new password,
// then a confirmation. The new password and the code are written from QML and never read back.
class ForgotFormModel : public AsyncFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the sign-in screen")
    // 0: number; 1: code and new password; 2: done.
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString codeLine READ codeLine NOTIFY phoneChanged)
    // The countdown of step 1 while it is shown, else null.
    Q_PROPERTY(korvane::ResendCountdown* countdown READ countdown NOTIFY stepChanged)

public:
    ForgotFormModel(ApiClient& api, std::function<void()> onBack, ResendTiming resend = {},
                    QObject* parent = nullptr);

    int step() const { return step_; }
    QString phone() const { return phone_; }
    void setPhone(const QString& phone);
    QString codeLine() const;
    ResendCountdown* countdown() const { return codeStep_.countdown(); }

    Q_INVOKABLE void setNewPassword(const QString& password) { newPassword_ = password; }
    Q_INVOKABLE void setCode(const QString& code) { codeStep_.setCode(code); }

    Q_INVOKABLE void request();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void goBack();

    // The same steps, for callers that wait for them.
    QCoro::Task<> requestTask();
    QCoro::Task<> confirmTask();

Q_SIGNALS:
    void stepChanged();
    void phoneChanged();
    // The view empties its code cells.
    void codeCleared();

protected:
    void onDisposed() override;

private:
    void setStep(int step);

    ApiClient& api_;
    std::function<void()> onBack_;
    int step_ = 0;
    QString phone_;
    QString newPassword_;
    CodeStep codeStep_;
};

}  // namespace korvane
