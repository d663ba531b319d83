#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QString>

#include "features/auth/async_form_state.h"
#include "features/auth/code_step.h"
#include "features/auth/login_form_model.h"

namespace korvane {

class ApiClient;

// The registration form: a mobile number confirmed by an SMS code, or an e-mail and a password;
// both with a user name and an optional referral code shared by the two tabs. The password and
// the code are written from QML and never read back there.
class RegisterFormModel : public AsyncFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the sign-in screen")
    // 0: with mobile; 1: with e-mail.
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString referral READ referral WRITE setReferral NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailUsername READ emailUsername WRITE setEmailUsername NOTIFY fieldsChanged)
    Q_PROPERTY(bool codeSent READ codeSent NOTIFY codeSentChanged)
    Q_PROPERTY(QString codeLine READ codeLine NOTIFY fieldsChanged)
    // The countdown of the code step while it is shown, else null.
    Q_PROPERTY(korvane::ResendCountdown* countdown READ countdown NOTIFY countdownChanged)

public:
    RegisterFormModel(ApiClient& api, FormLinks links, ResendTiming resend = {},
                      QObject* parent = nullptr);

    int tab() const { return tab_; }
    QString username() const { return username_; }
    void setUsername(const QString& username);
    QString phone() const { return phone_; }
    void setPhone(const QString& phone);
    QString referral() const { return referral_; }
    void setReferral(const QString& referral);
    QString email() const { return email_; }
    void setEmail(const QString& email);
    QString emailUsername() const { return emailUsername_; }
    void setEmailUsername(const QString& username);
    bool codeSent() const { return codeSent_; }
    QString codeLine() const;
    ResendCountdown* countdown() const { return codeStep_.countdown(); }

    Q_INVOKABLE void setPassword(const QString& password) { password_ = password; }
    Q_INVOKABLE void setCode(const QString& code) { codeStep_.setCode(code); }

    Q_INVOKABLE void setTab(int tab);
    Q_INVOKABLE void editAgain();
    Q_INVOKABLE void sendOtp();
    Q_INVOKABLE void registerPhone();
    Q_INVOKABLE void registerEmail();
    Q_INVOKABLE void startSteam();
    Q_INVOKABLE void showLogin();

    // The same steps, for callers that wait for them.
    QCoro::Task<> sendOtpTask();
    QCoro::Task<> registerPhoneTask();
    QCoro::Task<> registerEmailTask();

Q_SIGNALS:
    void tabChanged();
    void fieldsChanged();
    void codeSentChanged();
    void countdownChanged();
    // The view empties its code cells.
    void codeCleared();

protected:
    void onDisposed() override;

private:
    void setText(QString& field, const QString& text);
    void setCodeSent(bool sent);
    // The code step appears anew: empty cells and a new countdown; it leaves: no countdown.
    void updateCodeStep();

    ApiClient& api_;
    FormLinks links_;
    int tab_ = 0;
    QString username_;
    QString phone_;
    QString referral_;
    QString email_;
    QString emailUsername_;
    QString password_;
    bool codeSent_ = false;
    CodeStep codeStep_;
};

}  // namespace korvane
