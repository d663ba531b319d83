#include "dashboard_model.h"

#include <QQmlEngine>

namespace korvane {
namespace {

// The view owns the model; QML must not collect it.
template <typename Model>
Model* ownedBy(Model* model) {
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

}  // namespace

DashboardModel::DashboardModel(DashboardServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

QString DashboardModel::accessToken() const {
    if (services_.session == nullptr || !services_.session->tokens()) {
        return {};
    }
    return services_.session->tokens()->accessToken;
}

void DashboardModel::checkedIn() {
    ++confetti_;
    ++missionsKey_;
    Q_EMIT confettiChanged();
    Q_EMIT missionsKeyChanged();
    refreshSummary();
}

void DashboardModel::missionClaimed() {
    ++confetti_;
    Q_EMIT confettiChanged();
    refreshSummary();
}

void DashboardModel::friendsChanged() {
    ++friendsKey_;
    Q_EMIT friendsKeyChanged();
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

void DashboardModel::refreshSummary() const {
    if (services_.refreshSummary) {
        services_.refreshSummary();
    }
}

}  // namespace korvane
