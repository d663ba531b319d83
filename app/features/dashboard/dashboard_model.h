#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "core/account/app_state.h"
#include "core/api/api_client.h"
#include "core/channels/host_services.h"
#include "core/session/session.h"
#include "features/dashboard/friends_card_model.h"
#include "features/dashboard/hero_model.h"
#include "features/dashboard/missions_card_model.h"
#include "features/dashboard/quick_links_model.h"
#include "features/dashboard/referral_card_model.h"
#include "features/dashboard/score_history_model.h"
#include "features/dashboard/stats_row_model.h"
#include "features/dashboard/steam_card_model.h"
#include "features/dashboard/streak_card_model.h"
#include "features/shell/page_model.h"
#include "ui/toast/toast_notifier.h"

namespace korvane {

// What the dashboard's cards reach outside themselves; all of it outlives the page.
struct DashboardServices {
    QPointer<Session> session;
    // The sign-in the page was shown in; every request of its cards belongs to it.
    SignIn signIn;
    QPointer<AppState> appState;
    QPointer<HostServices> host;
    ToastNotifier* toasts = nullptr;
    std::function<void()> openProfile;
};

// One showing of the dashboard: the counters through which its cards celebrate or make another
// card load again, and the models of its cards, made with the page's services. Once disposed
// (the page is leaving), nothing more is shown or started through it.
class DashboardModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home shell")
    // Each rise plays one confetti burst over the page.
    Q_PROPERTY(int confetti READ confetti NOTIFY confettiChanged)
    // Each rise builds the missions card (friends card) anew, so it loads again.
    Q_PROPERTY(int missionsKey READ missionsKey NOTIFY missionsKeyChanged)
    Q_PROPERTY(int friendsKey READ friendsKey NOTIFY friendsKeyChanged)

public:
    explicit DashboardModel(const PageContext& context, QObject* parent = nullptr);

    int confetti() const { return confetti_; }
    int missionsKey() const { return missionsKey_; }
    int friendsKey() const { return friendsKey_; }
    const DashboardServices& services() const { return services_; }
    bool disposed() const { return disposed_; }
    // The sign-in of the page's requests; none once the page is gone.
    static SignIn signInOf(const DashboardModel* page);
    // The host's services; throws when the page or the services are gone.
    static HostServices& hostOf(const DashboardModel* page);
    // Shows a toast while the page is shown.
    void notify(const QString& message, ToastKind kind, const QString& icon) const;

    // A new check-in: one burst, the missions card anew, the account summary refreshed.
    Q_INVOKABLE void checkedIn();
    // A claimed mission: one burst and the account summary refreshed.
    Q_INVOKABLE void missionClaimed();
    // A friend request was answered: the friends card anew.
    Q_INVOKABLE void friendsChanged();
    // The hero's avatar was tapped.
    Q_INVOKABLE void openProfile();

    // The models of the cards, owned by their views.
    Q_INVOKABLE korvane::HeroModel* createHero(QObject* owner);
    Q_INVOKABLE korvane::StatsRowModel* createStatsRow(QObject* owner);
    Q_INVOKABLE korvane::StreakCardModel* createStreakCard(QObject* owner);
    Q_INVOKABLE korvane::MissionsCardModel* createMissionsCard(QObject* owner);
    Q_INVOKABLE korvane::FriendsCardModel* createFriendsCard(QObject* owner);
    Q_INVOKABLE korvane::ScoreHistoryModel* createScoreHistory(QObject* owner);
    Q_INVOKABLE korvane::SteamCardModel* createSteamCard(QObject* owner);
    Q_INVOKABLE korvane::ReferralCardModel* createReferralCard(QObject* owner);
    Q_INVOKABLE korvane::QuickLinksModel* createQuickLinks(QObject* owner);

    void dispose() override;

Q_SIGNALS:
    void confettiChanged();
    void missionsKeyChanged();
    void friendsKeyChanged();

private:
    void refreshSummary() const;

    DashboardServices services_;
    bool disposed_ = false;
    int confetti_ = 0;
    int missionsKey_ = 0;
    int friendsKey_ = 0;
};

}  // namespace korvane
