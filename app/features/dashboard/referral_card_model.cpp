/*
 * Loads the user's referral information through an authorised call and maps it for the card; copy
 * puts a value on the host clipboard and drives the copied flag for a fixed while.
 */
#include "referral_card_model.h"

#include <QTimer>

#include "core/api/api_client.h"
#include "core/channels/host_services.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"

namespace korvane {

QVariantMap referralView(const ReferralInfo& info) {
    // With neither a link nor a code, copyValue is an empty string.
    return {
        {QStringLiteral("codeText"),
         info.referralCode.isEmpty() ? dashboard_texts::kNoCode : info.referralCode},
        {QStringLiteral("copyValue"),
         info.referralLink.isEmpty() ? info.referralCode : info.referralLink},
        {QStringLiteral("referredCount"), info.referredCount},
        {QStringLiteral("tokensEarned"), info.tokensEarned},
    };
}

ReferralCardModel::ReferralCardModel(DashboardModel* page, std::chrono::milliseconds copiedTime,
                                     QObject* parent)
    : QObject(parent),
      page_(page),
      copiedTime_(copiedTime),
      source_(new AsyncSource([this] { return load(page_); }, this)) {}

QCoro::Task<QVariant> ReferralCardModel::load(QPointer<DashboardModel> page) {
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::myReferral);
    const ReferralInfo info = co_await std::move(pending);
    co_return referralView(info);
}

void ReferralCardModel::copy(const QString& value) {
    // Without a live page or host services the copy is dropped and the copied look never shows.
    if (page_ == nullptr || page_->disposed() || page_->services().host == nullptr) {
        return;
    }
    page_->services().host->clipboard().setText(value);
    // The timer runs in this object's context, so it is dropped if the card is destroyed first.
    setCopied(true);
    // Each copy ends the copied look after its own while, whatever copies followed.
    QTimer::singleShot(copiedTime_, this, [this] { setCopied(false); });
}

void ReferralCardModel::setCopied(bool copied) {
    // Only a real change emits, so a second copy while the look is already on is silent.
    if (copied_ != copied) {
        copied_ = copied;
        Q_EMIT copiedChanged();
    }
}

}  // namespace korvane
