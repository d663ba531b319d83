#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include "core/records/missions.h"
#include "ui/async_panel/async_loader.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// The colour of a mission's difficulty.
QColor missionDifficultyColor(const QString& tier);

// What the missions card shows of the day's missions: `empty` (no mission of either kind),
// `daily` and `weekly` (tiles: `key`, `title`, `description`, `color`, `claimable`,
// `claimed`, `icon`, `fraction`, `progressText`, `tokensText`, `pointsText`), `tiers` (`reached`,
// `daysText`, `rewardText`) and `weekText`.
QVariantMap missionsView(const MissionsState& state);

// The toast of a claimed mission; it names the reward tokens even when they are 0.
QString claimToastText(const Mission& mission);

// The missions card: loads the day's missions and claims finished ones. A claim shows a toast,
// tells the page and loads the list again; its tile stays busy until then. A mission's claim
// runs at most once at a time; other missions stay claimable meanwhile.
class MissionsCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)
    // The keys of the missions whose claims run.
    Q_PROPERTY(QStringList claimingKeys READ claimingKeys NOTIFY claimingKeysChanged)

public:
    MissionsCardModel(DashboardModel* page, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }
    QStringList claimingKeys() const { return claiming_; }

    // Claims the mission of that key; `panel` is the card's loader, loaded again afterwards.
    Q_INVOKABLE void claim(const QString& key, korvane::AsyncLoader* panel);
    QCoro::Task<> claimTask(const QString& key, AsyncLoader* panel);

Q_SIGNALS:
    void claimingKeysChanged();

private:
    static QCoro::Task<QVariant> load(QPointer<MissionsCardModel> self,
                                      QPointer<DashboardModel> page);
    static QCoro::Task<> runClaim(QPointer<MissionsCardModel> self, Mission mission,
                                  QPointer<AsyncLoader> panel);
    void keep(const MissionsState& state);
    void setClaiming(const QString& key, bool claiming);

    QPointer<DashboardModel> page_;
    AsyncSource* source_;
    // The missions of the newest list, by key.
    QHash<QString, Mission> missions_;
    QStringList claiming_;
};

}  // namespace korvane
