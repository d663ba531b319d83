/*
 * Drives the login form, which signs in either with e-mail and password or with an SMS code in two
 * steps: send the code, then verify it. Each button starts a detached task that checks the input
 * first; on bad input it sets a form error and stops. Otherwise the task passes the request to run
 * and acts on the result only if the form still exists and is still shown. Tokens from either
 * sign-in go to links_.onTokens. The code step and its countdown exist only while tab 1 shows a
 * sent code.
 */
#include "login_form_model.h"

#include <QPointer>

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "features/auth/auth_texts.h"
#include "features/auth/phone_number.h"

namespace korvane {
namespace {

// Plain functions with their values in the frame: a lambda's captures would end with the lambda.
QCoro::Task<> signInWithPassword(ApiClient& api, std::function<QCoro::Task<>(TokenPair)> onTokens,
                                 QString email, QString password) {
    const TokenPair pair = co_await api.login(email, password);
    co_await onTokens(pair);
}

QCoro::Task<> signInWithCode(ApiClient& api, std::function<QCoro::Task<>(TokenPair)> onTokens,
                             QString phone, QString code) {
    const TokenPair pair = co_await api.verifyOtp(phone, code);
    co_await onTokens(pair);
}

}  // namespace

LoginFormModel::LoginFormModel(ApiClient& api, FormLinks links, QString notice, ResendTiming resend,
                               QObject* parent)
    : AsyncFormState(parent),
      api_(api),
      links_(std::move(links)),
      notice_(std::move(notice)),
      codeStep_(*this, resend, [this] { Q_EMIT codeCleared(); }) {}

void LoginFormModel::setEmail(const QString& email) {
    if (email_ != email) {
        email_ = email;
        Q_EMIT emailChanged();
    }
}

void LoginFormModel::setPhone(const QString& phone) {
    if (phone_ != phone) {
        phone_ = phone;
        Q_EMIT phoneChanged();
        Q_EMIT codeLineChanged();
    }
}

QString LoginFormModel::codeLine() const {
    // The line shows the normalized number when the input parses, and the raw input as typed
    // otherwise.
    return korvane::codeLine(normalizePhone(phone_).value_or(phone_));
}

void LoginFormModel::setTab(int tab) {
    // A form that has left the screen ignores tab switches, so a late call cannot build a new
    // countdown for it.
    if (!isShown()) {
        return;
    }
    clearError();
    if (tab_ != tab) {
        tab_ = tab;
        Q_EMIT tabChanged();
        updateCodeStep();
    }
}

void LoginFormModel::changeNumber() {
    if (!isShown()) {
        return;
    }
    clearError();
    setCodeSent(false);
}

void LoginFormModel::loginPassword() {
    startDetached(loginPasswordTask());
}
void LoginFormModel::sendOtp() {
    startDetached(sendOtpTask());
}
void LoginFormModel::verifyOtp() {
    startDetached(verifyOtpTask());
}

void LoginFormModel::startSteam() {
    followLink(links_.onSteam);
}

void LoginFormModel::showRegister() {
    followLink(links_.onRegister);
}

void LoginFormModel::showForgot() {
    followLink(links_.onForgot);
}

QCoro::Task<> LoginFormModel::loginPasswordTask() {
    const QString email = email_.trimmed();
    const QString password = password_;
    if (email.isEmpty() || password.isEmpty()) {
        setError(auth_texts::emailPasswordMissing);
        co_return;
    }
    // The form may be destroyed while the request runs. The QPointer lets the code after the await
    // check for that. The action captures only copies and the API reference, never this.
    QPointer<LoginFormModel> self(this);
    ApiClient& api = api_;
    auto onTokens = links_.onTokens;
    Action action = [&api, onTokens, email, password] {
        return signInWithPassword(api, onTokens, email, password);
    };
    const bool ok = co_await run(std::move(action));
    // Only a failed sign-in empties the password.
    if (!ok && self && self->isShown()) {
        self->emptyPassword();
    }
}

QCoro::Task<> LoginFormModel::sendOtpTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    if (!number) {
        setError(auth_texts::phoneInvalid);
        co_return;
    }
    QPointer<LoginFormModel> self(this);
    ApiClient& api = api_;
    const QString phone = *number;
    Action action = [&api, phone] { return requestCode(api, phone); };
    // Only a successful request moves the form on to the code step. setCodeSent(true) then shows
    // that step, with a fresh countdown when tab 1 is active.
    const bool ok = co_await run(std::move(action));
    if (ok && self && self->isShown()) {
        self->setCodeSent(true);
    }
}

QCoro::Task<> LoginFormModel::verifyOtpTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    const QString code = codeStep_.code();
    // For example, the code "1234" has size 4, so it is refused before any request is made. Any
    // code is also refused when the phone does not normalize.
    if (!number || code.size() != 5) {
        setError(auth_texts::codeIncomplete);
        co_return;
    }
    QPointer<LoginFormModel> self(this);
    ApiClient& api = api_;
    auto onTokens = links_.onTokens;
    const QString phone = *number;
    Action action = [&api, onTokens, phone, code] {
        return signInWithCode(api, onTokens, phone, code);
    };
    const bool ok = co_await run(std::move(action));
    if (!ok && self && self->isShown()) {
        // A refused code is cleared both here and in the view's cells, through codeCleared.
        self->codeStep_.empty();
    }
}

void LoginFormModel::onDisposed() {
    // Only the ticking stops. The countdown object stays until the form itself is deleted, because
    // it is a child of the form.
    codeStep_.stop();
}

void LoginFormModel::emptyPassword() {
    password_.clear();
    Q_EMIT passwordCleared();
}

void LoginFormModel::setCodeSent(bool sent) {
    if (codeSent_ != sent) {
        codeSent_ = sent;
        Q_EMIT codeSentChanged();
    }
    // This runs even when codeSent did not change, so setting true again rebuilds the step with an
    // empty code and a new countdown.
    updateCodeStep();
}

void LoginFormModel::updateCodeStep() {
    if (tab_ == 1 && codeSent_) {
        ApiClient& api = api_;
        // The resend captures the number as it is normalized now, so later edits of the phone
        // field do not change where a resend goes.
        const QString phone = normalizePhone(phone_).value_or(phone_);
        codeStep_.show([&api, phone] { return requestCode(api, phone); });
    } else {
        codeStep_.hide();
    }
    // This is emitted on both branches, because show replaces the countdown and hide clears it.
    Q_EMIT countdownChanged();
}

}  // namespace korvane
