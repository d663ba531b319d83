/*
 * Loads the points ledger through an authorised call and turns its first entries into rows with
 * signed amounts and times measured from when the response arrived.
 */
#include "score_history_model.h"

#include <QVariantList>

#include "core/api/api_client.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

namespace texts = dashboard_texts;

namespace {

constexpr qsizetype kShownEntries = 6;

// The sign (a minus sign for a loss) and the size of the amount in Persian digits.
QString amountText(qint64 amount) {
    // The negation is done in unsigned arithmetic so that even the most negative qint64 has a
    // size: -5 becomes 2^64 - 5, and 0 minus that wraps to 5.
    const quint64 size = amount < 0 ? 0 - static_cast<quint64>(amount) : quint64(amount);
    return (amount >= 0 ? texts::kPlus : texts::kMinus) + toPersianDigits(QString::number(size));
}

}  // namespace

QVariantMap scoreHistoryView(const QList<ScoreEntry>& entries, const QDateTime& now) {
    QVariantList rows;
    // qMin keeps first within the list's size: a list of 3 gives 3 rows, a list of 10 gives 6.
    for (const ScoreEntry& entry : entries.first(qMin(entries.size(), kShownEntries))) {
        // A note, when present, replaces the reason's label as the title; an amount of 0 counts as
        // positive.
        rows.append(QVariantMap{
            {QStringLiteral("positive"), entry.amount >= 0},
            {QStringLiteral("amountText"), amountText(entry.amount)},
            {QStringLiteral("title"), entry.note.value_or(scoreReasonLabel(entry.reason))},
            {QStringLiteral("timeText"), timeAgo(entry.createdAt, now)},
        });
    }
    return {{QStringLiteral("rows"), rows}};
}

ScoreHistoryModel::ScoreHistoryModel(DashboardModel* page, QObject* parent)
    : QObject(parent),
      page_(page),
      source_(new AsyncSource([this] { return load(page_); }, this)) {}

QCoro::Task<QVariant> ScoreHistoryModel::load(QPointer<DashboardModel> page) {
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::scoreHistory);
    const QList<ScoreEntry> entries = co_await std::move(pending);
    co_return scoreHistoryView(entries, QDateTime::currentDateTime());
}

}  // namespace korvane
