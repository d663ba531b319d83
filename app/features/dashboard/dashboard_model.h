#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "features/dashboard/dashboard_services.h"
#include "features/dashboard/friends_card_model.h"
#include "features/dashboard/missions_card_model.h"
#include "features/dashboard/score_history_model.h"
#include "features/dashboard/streak_card_model.h"

namespace korvane {

// The dashboard page: the counters through which its cards celebrate or make another card
// load again, and the models of its cards, made with the page's services.
class DashboardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home shell")
    // Each rise plays one confetti burst over the page.
    Q_PROPERTY(int confetti READ confetti NOTIFY confettiChanged)
    // Each rise builds the missions card (friends card) anew, so it loads again.
    Q_PROPERTY(int missionsKey READ missionsKey NOTIFY missionsKeyChanged)
    Q_PROPERTY(int friendsKey READ friendsKey NOTIFY friendsKeyChanged)

public:
    explicit DashboardModel(DashboardServices services, QObject* parent = nullptr);

    int confetti() const { return confetti_; }
    int missionsKey() const { return missionsKey_; }
    int friendsKey() const { return friendsKey_; }
    const DashboardServices& services() const { return services_; }
    // The session's current access token; empty without one.
    QString accessToken() const;

    // A new check-in: one burst, the missions card anew, the account summary refreshed.
    Q_INVOKABLE void checkedIn();
    // A claimed mission: one burst and the account summary refreshed.
    Q_INVOKABLE void missionClaimed();
    // A friend request was answered: the friends card anew.
    Q_INVOKABLE void friendsChanged();

    // The models of the cards, owned by their views.
    Q_INVOKABLE korvane::StreakCardModel* createStreakCard(QObject* owner);
    Q_INVOKABLE korvane::MissionsCardModel* createMissionsCard(QObject* owner);
    Q_INVOKABLE korvane::FriendsCardModel* createFriendsCard(QObject* owner);
    Q_INVOKABLE korvane::ScoreHistoryModel* createScoreHistory(QObject* owner);

Q_SIGNALS:
    void confettiChanged();
    void missionsKeyChanged();
    void friendsKeyChanged();

private:
    void refreshSummary() const;

    DashboardServices services_;
    int confetti_ = 0;
    int missionsKey_ = 0;
    int friendsKey_ = 0;
};

}  // namespace korvane
