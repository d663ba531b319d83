/*
 * Completes a Steam sign-in that has no account yet. step() moves from choose to phone after
 * chooseNew, then to otp once a code has been sent; linkExisting and cancel leave through links_.
 * sendOtpTask requests an SMS code for the normalized number and then shows codeStep_.
 * registerTask sends the Steam code, the number and the five-character SMS code, and passes the
 * returned tokens to links_.onTokens. Actions run through AsyncFormState's run, with a QPointer
 * guard.
 */
#include "steam_pending_form_model.h"

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "core/records/request_inputs.h"
#include "features/auth/auth_texts.h"
#include "features/auth/phone_number.h"
#include "features/auth/steam_completion/steam_completion_texts.h"
#include "ui/avatar/avatar_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// Plain functions with their values in the frame: a lambda's captures would end with the lambda.
QCoro::Task<> registerWithSteam(ApiClient& api, std::function<QCoro::Task<>(TokenPair)> onTokens,
                                SteamRegistration form) {
    const TokenPair pair = co_await api.steamRegister(std::move(form));
    co_await onTokens(pair);
}

}  // namespace

SteamPendingFormModel::SteamPendingFormModel(ApiClient& api, QString steamCode,
                                             std::optional<SteamPending> pending,
                                             SteamCompletionLinks links, ResendTiming resend,
                                             QObject* parent)
    : AsyncFormState(parent),
      api_(api),
      steamCode_(std::move(steamCode)),
      links_(std::move(links)),
      codeStep_(*this, resend, [this] { Q_EMIT codeCleared(); }) {
    // A missing pending record and a record without a persona name both fall back to the default
    // name.
    const std::optional<QString> persona = pending ? pending->personaName : std::nullopt;
    displayName_ = persona.value_or(steam_completion_texts::defaultName);
    const std::optional<QString> avatar = pending ? pending->avatarUrl : std::nullopt;
    // A missing avatar URL passes an empty string to avatarPhotoUrl, and its result is kept as
    // text.
    avatarUrl_ = avatarPhotoUrl(avatar.value_or(QString())).toString();
}

QString SteamPendingFormModel::step() const {
    // wantsNew_ and codeSent_ only ever become true, so the step never goes back to choose or
    // phone.
    if (!wantsNew_) {
        return u"choose"_s;
    }
    return codeSent_ ? u"otp"_s : u"phone"_s;
}

QString SteamPendingFormModel::initial() const {
    return avatarInitial(displayName_);
}

void SteamPendingFormModel::setPhone(const QString& phone) {
    if (phone_ != phone) {
        phone_ = phone;
        Q_EMIT phoneChanged();
    }
}

QString SteamPendingFormModel::codeLine() const {
    return korvane::codeLine(normalizePhone(phone_).value_or(QString()));
}

void SteamPendingFormModel::chooseNew() {
    // Ignored when the form is hidden or the choice is already made, which also keeps stepChanged
    // from firing twice.
    if (!isShown() || wantsNew_) {
        return;
    }
    wantsNew_ = true;
    Q_EMIT stepChanged();
}

void SteamPendingFormModel::linkExisting() {
    followLink(links_.onLinkExisting);
}

void SteamPendingFormModel::cancel() {
    followLink(links_.onCancel);
}

void SteamPendingFormModel::sendOtp() {
    startDetached(sendOtpTask());
}
void SteamPendingFormModel::registerAccount() {
    startDetached(registerTask());
}

QCoro::Task<> SteamPendingFormModel::sendOtpTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    if (!number) {
        setError(auth_texts::phoneInvalid);
        co_return;
    }
    QPointer<SteamPendingFormModel> self(this);
    ApiClient& api = api_;
    const QString phone = *number;
    Action action = [&api, phone] { return requestCode(api, phone); };
    const bool ok = co_await run(std::move(action));
    if (ok && self && self->isShown()) {
        self->setCodeSent();
    }
}

QCoro::Task<> SteamPendingFormModel::registerTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    // An unparsable number and a code that is not exactly five characters share one message.
    if (!number || codeStep_.code().size() != 5) {
        setError(auth_texts::codeIncomplete);
        co_return;
    }
    SteamRegistration form;
    // steamCode_ is the code given at construction, and every attempt sends it.
    form.code = steamCode_;
    form.otpCode = codeStep_.code();
    form.phone = *number;
    QPointer<SteamPendingFormModel> self(this);
    ApiClient& api = api_;
    auto onTokens = links_.onTokens;
    Action action = [&api, onTokens, form] { return registerWithSteam(api, onTokens, form); };
    const bool ok = co_await run(std::move(action));
    // A failed attempt empties the code cells; a success leaves the form to onTokens.
    if (!ok && self && self->isShown()) {
        self->codeStep_.empty();
    }
}

void SteamPendingFormModel::onDisposed() {
    codeStep_.stop();
}

void SteamPendingFormModel::setCodeSent() {
    // Only the first success shows the code step; a repeated send keeps the running countdown.
    if (codeSent_) {
        return;
    }
    codeSent_ = true;
    ApiClient& api = api_;
    // Resends go to the number as normalized at this moment, captured by value.
    const QString phone = normalizePhone(phone_).value_or(QString());
    codeStep_.show([&api, phone] { return requestCode(api, phone); });
    Q_EMIT stepChanged();
}

}  // namespace korvane
