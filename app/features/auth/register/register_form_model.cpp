/*
 * Backs the registration form. Setters store field text and signal changes, and each Q_INVOKABLE
 * action starts a detached coroutine task. Each task validates locally before handing an Action to
 * AsyncFormState's run. The phone tab has two phases: sendOtpTask requests a code and sets
 * codeSent_, which shows codeStep_ with a resend for the same number, and registerPhoneTask then
 * submits the five-character code. Tab taps and editAgain clear codeSent_, which hides the step.
 * The e-mail tab registers in one call. Any successful registration passes its tokens to
 * links_.onTokens.
 */
#include "register_form_model.h"

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "core/records/request_inputs.h"
#include "features/auth/auth_texts.h"
#include "features/auth/phone_number.h"
#include "features/auth/register/register_texts.h"
#include "features/auth/register/registration_rules.h"

namespace korvane {
namespace {

using TokenHandOver = std::function<QCoro::Task<>(TokenPair)>;

// Plain functions with their values in the frame: a lambda's captures would end with the lambda.
QCoro::Task<> registerWithPhone(ApiClient& api, TokenHandOver onTokens, PhoneRegistration form) {
    const TokenPair pair = co_await api.registerPhone(std::move(form));
    co_await onTokens(pair);
}

QCoro::Task<> registerWithEmail(ApiClient& api, TokenHandOver onTokens, EmailRegistration form) {
    const TokenPair pair = co_await api.registerEmail(std::move(form));
    co_await onTokens(pair);
}

}  // namespace

// codeStep_ receives this form and the resend timing; its callback only re-emits codeCleared.
RegisterFormModel::RegisterFormModel(ApiClient& api, FormLinks links, ResendTiming resend,
                                     QObject* parent)
    : AsyncFormState(parent),
      api_(api),
      links_(std::move(links)),
      codeStep_(*this, resend, [this] { Q_EMIT codeCleared(); }) {}

void RegisterFormModel::setUsername(const QString& username) {
    setText(username_, username);
}
void RegisterFormModel::setPhone(const QString& phone) {
    setText(phone_, phone);
}
void RegisterFormModel::setReferral(const QString& referral) {
    setText(referral_, referral);
}
void RegisterFormModel::setEmail(const QString& email) {
    setText(email_, email);
}
void RegisterFormModel::setEmailUsername(const QString& username) {
    setText(emailUsername_, username);
}

QString RegisterFormModel::codeLine() const {
    // Shows the normalized number when it parses, else the raw text, so the line is not blank
    // while the field has text.
    return korvane::codeLine(normalizePhone(phone_).value_or(phone_));
}

void RegisterFormModel::setTab(int tab) {
    if (!isShown()) {
        return;
    }
    clearError();
    if (tab_ != tab) {
        tab_ = tab;
        Q_EMIT tabChanged();
    }
    // The code has to be requested anew after any tap on a tab.
    setCodeSent(false);
}

void RegisterFormModel::editAgain() {
    if (!isShown()) {
        return;
    }
    clearError();
    setCodeSent(false);
}

void RegisterFormModel::sendOtp() {
    startDetached(sendOtpTask());
}
void RegisterFormModel::registerPhone() {
    startDetached(registerPhoneTask());
}
void RegisterFormModel::registerEmail() {
    startDetached(registerEmailTask());
}

void RegisterFormModel::startSteam() {
    followLink(links_.onSteam);
}

void RegisterFormModel::showLogin() {
    followLink(links_.onLogin);
}

QCoro::Task<> RegisterFormModel::sendOtpTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    // The user name is checked before the number.
    const std::optional<QString> badUsername = usernameError(username_.trimmed());
    if (badUsername) {
        setError(*badUsername);
        co_return;
    }
    if (!number) {
        setError(auth_texts::phoneInvalid);
        co_return;
    }
    // The QPointer notices if the form is destroyed during the await; api and phone are copied
    // into locals so the Action does not capture this.
    QPointer<RegisterFormModel> self(this);
    ApiClient& api = api_;
    const QString phone = *number;
    Action action = [&api, phone] { return requestCode(api, phone); };
    const bool ok = co_await run(std::move(action));
    // Only a success on a form that is still shown moves on to the code step.
    if (ok && self && self->isShown()) {
        self->setCodeSent(true);
    }
}

QCoro::Task<> RegisterFormModel::registerPhoneTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    // A number that no longer parses and a code that is not exactly five characters get the same
    // message.
    if (!number || codeStep_.code().size() != 5) {
        setError(auth_texts::codeIncomplete);
        co_return;
    }
    PhoneRegistration form;
    form.otpCode = codeStep_.code();
    form.phone = *number;
    form.referralCode = referral_.trimmed();
    form.username = username_.trimmed();
    QPointer<RegisterFormModel> self(this);
    ApiClient& api = api_;
    auto onTokens = links_.onTokens;
    Action action = [&api, onTokens, form] { return registerWithPhone(api, onTokens, form); };
    const bool ok = co_await run(std::move(action));
    // A failure empties the code cells, so the code must be typed again; a success is left to
    // onTokens.
    if (!ok && self && self->isShown()) {
        self->codeStep_.empty();
    }
}

QCoro::Task<> RegisterFormModel::registerEmailTask() {
    const QString email = email_.trimmed();
    const QString username = emailUsername_.trimmed();
    if (!isValidEmail(email)) {
        setError(register_texts::emailInvalid);
        co_return;
    }
    const std::optional<QString> badUsername = usernameError(username);
    if (badUsername) {
        setError(*badUsername);
        co_return;
    }
    // Counts UTF-16 units, and unlike the other fields the password is not trimmed.
    if (password_.size() < 8) {
        setError(register_texts::passwordShort);
        co_return;
    }
    EmailRegistration form;
    form.email = email;
    form.password = password_;
    form.referralCode = referral_.trimmed();
    form.username = username;
    ApiClient& api = api_;
    auto onTokens = links_.onTokens;
    Action action = [&api, onTokens, form] { return registerWithEmail(api, onTokens, form); };
    // Nothing is emptied when it fails.
    co_await run(std::move(action));
}

void RegisterFormModel::onDisposed() {
    codeStep_.stop();
}

// Shared by every text setter: one fieldsChanged for any field, and none when the text is
// unchanged, which also keeps codeLine quiet.
void RegisterFormModel::setText(QString& field, const QString& text) {
    if (field != text) {
        field = text;
        Q_EMIT fieldsChanged();
    }
}

// Repeats return early, so a second successful sendOtp while the step is shown neither restarts
// the countdown nor empties the cells.
void RegisterFormModel::setCodeSent(bool sent) {
    if (codeSent_ == sent) {
        return;
    }
    codeSent_ = sent;
    Q_EMIT codeSentChanged();
    updateCodeStep();
}

void RegisterFormModel::updateCodeStep() {
    if (codeSent_) {
        ApiClient& api = api_;
        // Resends go to the number as normalized at this moment; later edits to phone_ do not
        // reach them.
        const QString phone = normalizePhone(phone_).value_or(phone_);
        codeStep_.show([&api, phone] { return requestCode(api, phone); });
    } else {
        codeStep_.hide();
    }
    // countdown() reads through codeStep_, so it is signalled again after every show or hide.
    Q_EMIT countdownChanged();
}

}  // namespace korvane
