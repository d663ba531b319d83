#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QString>

#include <functional>

#include "core/api/token_pair.h"
#include "features/auth/async_form_state.h"
#include "features/auth/code_step.h"

namespace korvane {

class ApiClient;

// What the sign-in screen gives each of its forms.
struct FormLinks {
    // Hands new tokens to the session; the form stays busy until it has finished.
    std::function<QCoro::Task<>(TokenPair)> onTokens;
    std::function<void()> onSteam;
    std::function<void()> onRegister;
    std::function<void()> onForgot;
    std::function<void()> onLogin;
    std::function<void()> onBack;
};

// The login form: e-mail and password, or a code sent by SMS. The password and the code are
// written from QML and never read back there.
class LoginFormModel : public AsyncFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the sign-in screen")
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY codeSentChanged)
    Q_PROPERTY(QString codeLine READ codeLine NOTIFY codeLineChanged)
    // The link-Steam hint; empty when there is none.
    Q_PROPERTY(QString notice READ notice CONSTANT)
    // The countdown of the code step while it is shown, else null.
    Q_PROPERTY(korvane::ResendCountdown* countdown READ countdown NOTIFY countdownChanged)

public:
    LoginFormModel(ApiClient& api, FormLinks links, QString notice, ResendTiming resend = {},
                   QObject* parent = nullptr);

    int tab() const { return tab_; }
    QString email() const { return email_; }
    void setEmail(const QString& email);
    QString phone() const { return phone_; }
    void setPhone(const QString& phone);
    bool codeSent() const { return codeSent_; }
    QString codeLine() const;
    QString notice() const { return notice_; }
    ResendCountdown* countdown() const { return codeStep_.countdown(); }

    Q_INVOKABLE void setPassword(const QString& password) { password_ = password; }
    Q_INVOKABLE void setCode(const QString& code) { codeStep_.setCode(code); }

    Q_INVOKABLE void setTab(int tab);
    Q_INVOKABLE void changeNumber();
    Q_INVOKABLE void loginPassword();
    Q_INVOKABLE void sendOtp();
    Q_INVOKABLE void verifyOtp();
    Q_INVOKABLE void startSteam();
    Q_INVOKABLE void showRegister();
    Q_INVOKABLE void showForgot();

    // The same steps, for callers that wait for them.
    QCoro::Task<> loginPasswordTask();
    QCoro::Task<> sendOtpTask();
    QCoro::Task<> verifyOtpTask();

Q_SIGNALS:
    void tabChanged();
    void emailChanged();
    void phoneChanged();
    void codeSentChanged();
    void codeLineChanged();
    void countdownChanged();
    // The view empties its password field or its code cells.
    void passwordCleared();
    void codeCleared();

protected:
    void onDisposed() override;

private:
    void emptyPassword();
    void setCodeSent(bool sent);
    // The code step appears anew: empty cells and a new countdown; it leaves: no countdown.
    void updateCodeStep();

    ApiClient& api_;
    FormLinks links_;
    QString notice_;
    int tab_ = 0;
    QString email_;
    QString password_;
    QString phone_;
    bool codeSent_ = false;
    CodeStep codeStep_;
};

}  // namespace korvane
