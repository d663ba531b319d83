#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <chrono>

#include "core/records/referral_info.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// What the referral card shows: `codeText` (the code, or a dash without one), `copyValue`
// (the invitation link, else the code), `referredCount` and `tokensEarned`.
QVariantMap referralView(const ReferralInfo& info);

// The referral card: the invitation code, its copy to the clipboard and what invitations
// earned. Each copy shows the copied look for its own while.
class ReferralCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)

public:
    static constexpr std::chrono::milliseconds kCopiedTime{1600};

    ReferralCardModel(DashboardModel* page, std::chrono::milliseconds copiedTime = kCopiedTime,
                      QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }
    bool copied() const { return copied_; }

    Q_INVOKABLE void copy(const QString& value);

Q_SIGNALS:
    void copiedChanged();

private:
    static QCoro::Task<QVariant> load(QPointer<DashboardModel> page);
    void setCopied(bool copied);

    QPointer<DashboardModel> page_;
    std::chrono::milliseconds copiedTime_;
    AsyncSource* source_;
    bool copied_ = false;
};

}  // namespace korvane
