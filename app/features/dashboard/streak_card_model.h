#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "core/records/streak_state.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// What the streak card shows of a check-in's answer: `currentStreak`, `recordText`, `days`
// (each `visited` and `label`), `hasMilestone`, `milestoneFraction` and `milestoneText`.
QVariantMap streakView(const StreakState& state);

// The toast of a new check-in: its rewards, tokens first.
QString checkInToastText(const StreakState& state);

// The streak card. Its panel's load is the day's check-in, so every load (the first and each
// retry) posts one; a new check-in shows a toast and tells the page.
class StreakCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)

public:
    StreakCardModel(DashboardModel* page, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }

private:
    static QCoro::Task<QVariant> checkIn(QPointer<StreakCardModel> self,
                                         QPointer<DashboardModel> page);

    QPointer<DashboardModel> page_;
    AsyncSource* source_;
};

}  // namespace korvane
