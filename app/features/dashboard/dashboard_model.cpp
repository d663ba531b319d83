/*
 * Implements the dashboard page model. The constructor copies the page context's session, current
 * sign-in, app state, host services, toasts and profile opener into services_, and card models
 * reach them through signInOf, hostOf and notify. The event methods raise integer counters that
 * QML watches to replay confetti or rebuild a card, and they refresh the account summary. After
 * dispose(), these methods, notify and openProfile do nothing. The create* factories build each
 * card model around this page and mark it C++-owned.
 */
#include "dashboard_model.h"

#include <QQmlEngine>

#include <stdexcept>

namespace korvane {
namespace {

// The view owns the model; QML must not collect it.
template <typename Model>
Model* ownedBy(Model* model) {
    // Qt gives objects returned from a Q_INVOKABLE call JavaScript ownership by default.
    // CppOwnership stops QML's garbage collector from deleting the model, so its lifetime follows
    // `owner`, its QObject parent.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

}  // namespace

// The sign-in is read once here, so later sign-in changes never reach services_. Card requests
// stay tied to the sign-in this page was shown in. Session, app state and host are QPointers and
// become null if those objects are destroyed; toasts is a plain pointer.
DashboardModel::DashboardModel(const PageContext& context, QObject* parent)
    : PageModel(parent),
      services_{.session = &context.session,
                .signIn = context.session.currentSignIn(),
                .appState = &context.appState,
                .host = &context.services,
                .toasts = &context.toasts,
                .openProfile = context.openProfile} {}

// A card that outlives its page gets a default SignIn instead of dereferencing null.
SignIn DashboardModel::signInOf(const DashboardModel* page) {
    return page != nullptr ? page->services_.signIn : SignIn();
}

// The host is a QPointer, so this throws both when the page is gone and when the host services
// were destroyed. Callers must expect the exception.
HostServices& DashboardModel::hostOf(const DashboardModel* page) {
    if (page == nullptr || page->services_.host == nullptr) {
        throw std::logic_error("the dashboard is gone");
    }
    return *page->services_.host;
}

void DashboardModel::notify(const QString& message, ToastKind kind, const QString& icon) const {
    if (!disposed_ && services_.toasts != nullptr) {
        services_.toasts->show(message, kind, icon);
    }
}

// Both counters rise together; for example, confetti 0 and missionsKey 0 become 1 and 1, which
// plays one burst and rebuilds the missions card.
void DashboardModel::checkedIn() {
    if (disposed_) {
        return;
    }
    ++confetti_;
    ++missionsKey_;
    Q_EMIT confettiChanged();
    Q_EMIT missionsKeyChanged();
    refreshSummary();
}

// Unlike checkedIn, missionsKey is left alone, so the missions card that reported the claim is not
// rebuilt.
void DashboardModel::missionClaimed() {
    if (disposed_) {
        return;
    }
    ++confetti_;
    Q_EMIT confettiChanged();
    refreshSummary();
}

void DashboardModel::friendsChanged() {
    if (disposed_) {
        return;
    }
    ++friendsKey_;
    Q_EMIT friendsKeyChanged();
}

void DashboardModel::openProfile() {
    if (!disposed_ && services_.openProfile) {
        services_.openProfile();
    }
}

// The hero gets the session and app state directly, not this page. Its empty Clock makes it use
// the current local hour.
HeroModel* DashboardModel::createHero(QObject* owner) {
    return ownedBy(new HeroModel(services_.session, services_.appState, {}, owner));
}

StatsRowModel* DashboardModel::createStatsRow(QObject* owner) {
    return ownedBy(new StatsRowModel(this, services_.appState, owner));
}

StreakCardModel* DashboardModel::createStreakCard(QObject* owner) {
    return ownedBy(new StreakCardModel(this, owner));
}

MissionsCardModel* DashboardModel::createMissionsCard(QObject* owner) {
    return ownedBy(new MissionsCardModel(this, owner));
}

FriendsCardModel* DashboardModel::createFriendsCard(QObject* owner) {
    return ownedBy(new FriendsCardModel(this, owner));
}

ScoreHistoryModel* DashboardModel::createScoreHistory(QObject* owner) {
    return ownedBy(new ScoreHistoryModel(this, owner));
}

SteamCardModel* DashboardModel::createSteamCard(QObject* owner) {
    return ownedBy(new SteamCardModel(this, owner));
}

ReferralCardModel* DashboardModel::createReferralCard(QObject* owner) {
    return ownedBy(new ReferralCardModel(this, ReferralCardModel::kCopiedTime, owner));
}

QuickLinksModel* DashboardModel::createQuickLinks(QObject* owner) {
    return ownedBy(new QuickLinksModel(this, owner));
}

// Only the flag changes. Card models already made keep running, but their calls through this page
// stop showing or starting anything.
void DashboardModel::dispose() {
    disposed_ = true;
}

// appState is a QPointer, so a destroyed AppState is skipped rather than dereferenced.
void DashboardModel::refreshSummary() const {
    if (services_.appState != nullptr) {
        services_.appState->refresh();
    }
}

}  // namespace korvane
