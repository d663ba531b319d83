/*
 * Shapes points history and token wallet answers into ledger rows for the points tab, and gives
 * the tab one AsyncSource per list. seed() rebuilds both sources from the services copied at that
 * moment. Each loader fetches through authorised(), then formats the rows with the current UTC
 * time, so the relative times are fixed when the load finishes and do not advance afterwards.
 */
#include "points_tab_model.h"

#include "core/api/api_client.h"
#include "core/records/score_records.h"
#include "core/session/authorised_call.h"
#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// Row caps for the two lists; entries past them are dropped, not paged.
constexpr qsizetype kHistoryRows = 25;
constexpr qsizetype kWalletRows = 20;

// Without a session the list loads as an empty QVariant instead of raising.
QCoro::Task<QVariant> loadHistory(ProfileServices services) {
    if (services.session == nullptr) {
        co_return QVariant();
    }
    auto loading = authorised(services.signIn, &ApiClient::scoreHistory);
    const QList<ScoreEntry> entries = co_await std::move(loading);
    co_return historyRows(entries, QDateTime::currentDateTimeUtc());
}

QCoro::Task<QVariant> loadWallet(ProfileServices services) {
    if (services.session == nullptr) {
        co_return QVariant();
    }
    auto loading = authorised(services.signIn, &ApiClient::myWallet);
    const WalletData wallet = co_await std::move(loading);
    co_return walletView(wallet, QDateTime::currentDateTimeUtc());
}

}  // namespace

QVariantMap ledgerRow(const QString& title, const std::optional<QDateTime>& time, qint64 amount,
                      const QDateTime& now) {
    const bool gain = amount >= 0;
    // The loss sign is U+2212, the minus sign character, not the ASCII hyphen.
    const QString sign = gain ? u"+"_s : u"\u2212"_s;
    // Unsigned: the most negative amount has no positive counterpart.
    const quint64 magnitude = gain ? quint64(amount) : 0 - quint64(amount);
    // Example: -40 gives magnitude 40 through the unsigned wrap and shows as the minus sign and
    // Persian 40 with gain false; 0 shows "+" and a Persian zero with gain true.
    return {{u"title"_s, title},
            {u"time"_s, timeAgo(time, now)},
            {u"amount"_s, sign + toPersianDigits(QString::number(magnitude))},
            {u"gain"_s, gain}};
}

QVariantList historyRows(const QList<ScoreEntry>& entries, const QDateTime& now) {
    QVariantList rows;
    // first() with qMin never asks for more entries than exist, so 10 entries give 10 rows and an
    // empty list gives none.
    for (const ScoreEntry& entry : entries.first(qMin(entries.size(), kHistoryRows))) {
        // The reason's label is built even when a note is present, because value_or's argument is
        // evaluated before the call.
        rows.append(ledgerRow(entry.note.value_or(scoreReasonLabel(entry.reason)), entry.createdAt,
                              entry.amount, now));
    }
    return rows;
}

QVariantMap walletView(const WalletData& wallet, const QDateTime& now) {
    QVariantList rows;
    for (const TokenEntry& entry : wallet.entries.first(qMin(wallet.entries.size(), kWalletRows))) {
        rows.append(ledgerRow(scoreReasonLabel(entry.reason), entry.createdAt, entry.amount, now));
    }
    return {{u"balance"_s, wallet.balance}, {u"rows"_s, rows}};
}

void PointsTabModel::seed() {
    // Both old sources are deleted before new ones are made, so a reseed replaces them; without a
    // page both stay null.
    delete history_;
    delete wallet_;
    history_ = nullptr;
    wallet_ = nullptr;
    if (page() != nullptr) {
        const ProfileServices services = this->services();
        history_ = new AsyncSource([services] { return loadHistory(services); }, this);
        wallet_ = new AsyncSource([services] { return loadWallet(services); }, this);
    }
}

}  // namespace korvane
