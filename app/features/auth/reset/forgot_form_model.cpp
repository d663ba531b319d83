/*
 * Drives the three-step password reset. requestTask checks the number and asks for a reset code,
 * and setStep(1) then shows codeStep_, whose resend repeats that request. confirmTask sends the
 * number, the five-character code and the new password, and on success setStep(2) hides the code
 * step. Each action runs through AsyncFormState's run, with a QPointer guard for work that ends
 * after the form is gone.
 */
#include "forgot_form_model.h"

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "features/auth/auth_texts.h"
#include "features/auth/phone_number.h"
#include "features/auth/reset/reset_texts.h"

namespace korvane {
namespace {

// Plain functions with their values in the frame: a lambda's captures would end with the lambda.
QCoro::Task<> requestReset(ApiClient& api, QString phone) {
    co_await api.requestPasswordReset(phone);
}

QCoro::Task<> confirmReset(ApiClient& api, QString phone, QString code, QString newPassword) {
    co_await api.confirmPasswordReset(phone, code, newPassword);
}

}  // namespace

ForgotFormModel::ForgotFormModel(ApiClient& api, std::function<void()> onBack, ResendTiming resend,
                                 QObject* parent)
    : AsyncFormState(parent),
      api_(api),
      onBack_(std::move(onBack)),
      codeStep_(*this, resend, [this] { Q_EMIT codeCleared(); }) {}

void ForgotFormModel::setPhone(const QString& phone) {
    if (phone_ != phone) {
        phone_ = phone;
        Q_EMIT phoneChanged();
    }
}

QString ForgotFormModel::codeLine() const {
    // An unparsable number gives the code line an empty number rather than the raw text.
    return korvane::codeLine(normalizePhone(phone_).value_or(QString()));
}

void ForgotFormModel::request() {
    startDetached(requestTask());
}
void ForgotFormModel::confirm() {
    startDetached(confirmTask());
}

void ForgotFormModel::goBack() {
    followLink(onBack_);
}

QCoro::Task<> ForgotFormModel::requestTask() {
    const std::optional<QString> number = normalizePhone(phone_);
    if (!number) {
        setError(reset_texts::phoneInvalid);
        co_return;
    }
    QPointer<ForgotFormModel> self(this);
    ApiClient& api = api_;
    const QString phone = *number;
    Action action = [&api, phone] { return requestReset(api, phone); };
    const bool ok = co_await run(std::move(action));
    if (ok && self && self->isShown()) {
        self->setStep(1);
    }
}

QCoro::Task<> ForgotFormModel::confirmTask() {
    // The number is not checked again; an unparsable one is sent as an empty string.
    const QString phone = normalizePhone(phone_).value_or(QString());
    const QString code = codeStep_.code();
    const QString newPassword = newPassword_;
    // The code is checked before the password, so only one message shows at a time.
    if (code.size() != 5) {
        setError(auth_texts::codeIncomplete);
        co_return;
    }
    if (newPassword.size() < 8) {
        setError(reset_texts::newPasswordShort);
        co_return;
    }
    QPointer<ForgotFormModel> self(this);
    ApiClient& api = api_;
    Action action = [&api, phone, code, newPassword] {
        return confirmReset(api, phone, code, newPassword);
    };
    const bool ok = co_await run(std::move(action));
    // Nothing more happens if the form was destroyed or hidden during the call.
    if (!self || !self->isShown()) {
        co_return;
    }
    if (ok) {
        self->setStep(2);
    } else {
        // Only the code goes; the new password stays for the next try.
        self->codeStep_.empty();
    }
}

void ForgotFormModel::onDisposed() {
    codeStep_.stop();
}

void ForgotFormModel::setStep(int step) {
    // Repeats return early, so a second request in step 1 neither restarts the countdown nor
    // empties the cells.
    if (step_ == step) {
        return;
    }
    step_ = step;
    if (step_ == 1) {
        ApiClient& api = api_;
        const QString phone = normalizePhone(phone_).value_or(QString());
        // Resends repeat requestReset for the number as normalized at this moment.
        codeStep_.show([&api, phone] { return requestReset(api, phone); });
    } else {
        // Any step other than 1 hides the code step.
        codeStep_.hide();
    }
    Q_EMIT stepChanged();
}

}  // namespace korvane
