#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "core/records/score_records.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// What the score-history card shows: `rows` (the first 6 lines: `positive`, `amountText`,
// `title`, `timeText`); no rows for an empty history.
QVariantMap scoreHistoryView(const QList<ScoreEntry>& entries, const QDateTime& now);

// The latest lines of the points ledger.
class ScoreHistoryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)

public:
    ScoreHistoryModel(DashboardModel* page, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }

private:
    static QCoro::Task<QVariant> load(QPointer<DashboardModel> page);

    QPointer<DashboardModel> page_;
    AsyncSource* source_;
};

}  // namespace korvane
