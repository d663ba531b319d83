#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <optional>

#include "features/profile/profile_tab_model.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

struct WalletData;

// One ledger line: title, time (relative), amount (signed, Persian digits) and gain (an amount
// of 0 counts as a gain).
QVariantMap ledgerRow(const QString& title, const std::optional<QDateTime>& time, qint64 amount,
                      const QDateTime& now);
// The first 25 points entries; a note stands in for the reason's label.
QVariantList historyRows(const QList<ScoreEntry>& entries, const QDateTime& now);
// The balance and the first 20 token entries, never with a note.
QVariantMap walletView(const WalletData& wallet, const QDateTime& now);

// The points and tokens tab: the points history and the token wallet, each loaded when the
// tab is made.
class PointsTabModel : public ProfileTabModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::AsyncSource* history READ history NOTIFY pageChanged)
    Q_PROPERTY(korvane::AsyncSource* wallet READ wallet NOTIFY pageChanged)

public:
    using ProfileTabModel::ProfileTabModel;

    AsyncSource* history() const { return history_; }
    AsyncSource* wallet() const { return wallet_; }

protected:
    void seed() override;

private:
    AsyncSource* history_ = nullptr;
    AsyncSource* wallet_ = nullptr;
};

}  // namespace korvane
