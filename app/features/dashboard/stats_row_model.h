#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

#include "core/account/app_state.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// What the stats row loads: `friends`, `followers` and `rankHint` (the points tile's hint line,
// empty without a rank).
QVariantMap statsView(qint64 friends, qint64 followers, std::optional<qint64> rank);

// The stats row: points and tokens from the account summary, which it follows, and the
// friends, followers and rank it loads.
class StatsRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)
    Q_PROPERTY(qint64 points READ points NOTIFY changed)
    Q_PROPERTY(qint64 tokens READ tokens NOTIFY changed)

public:
    StatsRowModel(DashboardModel* page, AppState* appState, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }
    // 0 while the summary has not loaded them.
    qint64 points() const;
    qint64 tokens() const;

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<QVariant> load(QPointer<DashboardModel> page);

    QPointer<AppState> appState_;
    AsyncSource* source_;
};

}  // namespace korvane
