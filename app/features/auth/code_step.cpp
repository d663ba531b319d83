/*
 * Implements the one-time-code step: the code line text, the SMS code request, and CodeStep, which
 * builds a new countdown each time it is shown and empties the typed code whenever that countdown
 * resends.
 */
#include "code_step.h"

#include "core/api/api_client.h"
#include "features/auth/auth_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

QString codeLine(const QString& number) {
    return auth_texts::codeLineBefore + toPersianDigits(number) + auth_texts::codeLineAfter;
}

QCoro::Task<> requestCode(ApiClient& api, QString phone) {
    co_await api.requestOtp(phone);
}

CodeStep::CodeStep(QObject& form, ResendTiming timing, std::function<void()> onCleared)
    : form_(form), timing_(timing), onCleared_(std::move(onCleared)) {}

void CodeStep::show(ResendCountdown::Resend resend) {
    hide();
    countdown_ = new ResendCountdown(std::move(resend), timing_, &form_);
    // A resend makes any code already typed useless, so the cells are emptied through onCleared.
    // Using form_ as the context object ends this connection when the form is destroyed.
    QObject::connect(countdown_, &ResendCountdown::resent, &form_, [this] { empty(); });
}

void CodeStep::hide() {
    if (countdown_) {
        countdown_->stop();
        countdown_->deleteLater();
        countdown_ = nullptr;
    }
    code_.clear();
}

void CodeStep::empty() {
    code_.clear();
    onCleared_();
}

void CodeStep::stop() {
    if (countdown_) {
        countdown_->stop();
    }
}

}  // namespace korvane
