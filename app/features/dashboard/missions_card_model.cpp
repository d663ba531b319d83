/*
 * Builds the missions card: load fetches the day's missions through an authorised call, keeps them
 * by key and turns them into the view maps QML reads, while claim runs one mission's claim in the
 * background. claiming_ is the state that blocks a second claim of the same key and marks its tile
 * busy. missions_ holds the copies that claims are made from, so no mission is claimable before
 * the first load has finished.
 */
#include "missions_card_model.h"

#include <QVariantList>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"
#include "ui/async_panel/async_loader.h"
#include "ui/text/text_helpers.h"

namespace korvane {

namespace texts = dashboard_texts;

namespace {

const QString kClaimIcon = QStringLiteral("emoji_events_rounded");

QString missionIcon(const Mission& mission) {
    // Claimed is checked first, so a mission that is both completed and claimed shows the check
    // icon.
    if (mission.claimed) {
        return QStringLiteral("check_circle_rounded");
    }
    return mission.completed ? QStringLiteral("redeem_rounded") : QStringLiteral("flag_rounded");
}

// "+N" and the unit, or empty when there is no such reward.
QString rewardText(qint64 amount, const QString& unit) {
    // Zero and negative amounts both give an empty string, so the tile hides that reward.
    return amount > 0 ? u'+' + toPersianDigits(amount) + unit : QString();
}

QVariantList tiles(const QList<Mission>& missions) {
    QVariantList list;
    for (const Mission& mission : missions) {
        list.append(QVariantMap{
            {QStringLiteral("key"), mission.key},
            {QStringLiteral("title"), mission.title},
            {QStringLiteral("description"), mission.description},
            {QStringLiteral("color"), missionDifficultyColor(mission.tier)},
            {QStringLiteral("claimable"), mission.completed && !mission.claimed},
            {QStringLiteral("claimed"), mission.claimed},
            {QStringLiteral("icon"), missionIcon(mission)},
            {QStringLiteral("fraction"), mission.progressFraction()},
            {QStringLiteral("progressText"),
             toPersianDigits(mission.progress) + u'/' + toPersianDigits(mission.target)},
            {QStringLiteral("tokensText"), rewardText(mission.rewardTokens, texts::kTokenUnit)},
            {QStringLiteral("pointsText"), rewardText(mission.rewardPoints, texts::kPointUnit)},
        });
    }
    return list;
}

QVariantList tiers(const QList<WeeklyTier>& weeklyTiers) {
    QVariantList list;
    for (const WeeklyTier& tier : weeklyTiers) {
        list.append(QVariantMap{
            {QStringLiteral("reached"), tier.reached},
            {QStringLiteral("daysText"), toPersianDigits(tier.days) + texts::kDayUnit},
            {QStringLiteral("rewardText"),
             u'+' + toPersianDigits(tier.rewardTokens) + texts::kTokenUnit},
        });
    }
    return list;
}

}  // namespace

QColor missionDifficultyColor(const QString& tier) {
    if (tier == u"hard") {
        return QColor::fromRgba(0xFFFF6B7A);
    }
    if (tier == u"medium") {
        return QColor::fromRgba(0xFFFFB84D);
    }
    // Any tier other than hard or medium, including an empty one, gets this colour.
    return QColor::fromRgba(0xFF34D399);
}

QVariantMap missionsView(const MissionsState& state) {
    return {
        {QStringLiteral("empty"), state.missions.isEmpty() && state.weeklyMissions.isEmpty()},
        {QStringLiteral("daily"), tiles(state.missions)},
        {QStringLiteral("weekly"), tiles(state.weeklyMissions)},
        {QStringLiteral("tiers"), tiers(state.weeklyTiers)},
        {QStringLiteral("weekText"),
         texts::kWeekVisitsPrefix + toPersianDigits(state.weeklyDaysVisited) + texts::kDayUnit},
    };
}

QString claimToastText(const Mission& mission) {
    return texts::kClaimToastPrefix + mission.title + texts::kClaimToastMiddle +
           toPersianDigits(mission.rewardTokens) + texts::kTokenUnit;
}

MissionsCardModel::MissionsCardModel(DashboardModel* page, QObject* parent)
    : QObject(parent),
      page_(page),
      source_(new AsyncSource([this] { return load(QPointer<MissionsCardModel>(this), page_); },
                              this)) {}

QCoro::Task<QVariant> MissionsCardModel::load(QPointer<MissionsCardModel> self,
                                              QPointer<DashboardModel> page) {
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::todayMissions);
    const MissionsState state = co_await std::move(pending);
    // The card may be gone when the response arrives; the view is still returned to the source,
    // and only the copies for claims are skipped.
    if (self != nullptr) {
        self->keep(state);
    }
    co_return missionsView(state);
}

void MissionsCardModel::keep(const MissionsState& state) {
    // Cleared first so that missions missing from the newest list can no longer be claimed; a
    // weekly mission with a daily mission's key replaces it.
    missions_.clear();
    for (const auto* list : {&state.missions, &state.weeklyMissions}) {
        for (const Mission& mission : *list) {
            missions_.insert(mission.key, mission);
        }
    }
}

void MissionsCardModel::claim(const QString& key, AsyncLoader* panel) {
    startDetached(claimTask(key, panel));
}

QCoro::Task<> MissionsCardModel::claimTask(const QString& key, AsyncLoader* panel) {
    // A second tap while this mission's claim runs would only be refused by the platform.
    if (claiming_.contains(key) || !missions_.contains(key)) {
        // An unknown key or one already claiming gets a task that is already done, so a caller
        // that awaits it does not wait.
        return []() -> QCoro::Task<> { co_return; }();
    }
    // Marked before the claim starts so that a tap arriving while it runs meets the guard above;
    // the mission goes in by value, so a reload during the claim does not change what the toast
    // names.
    setClaiming(key, true);
    return runClaim(QPointer<MissionsCardModel>(this), missions_.value(key),
                    QPointer<AsyncLoader>(panel));
}

QCoro::Task<> MissionsCardModel::runClaim(QPointer<MissionsCardModel> self, Mission mission,
                                          QPointer<AsyncLoader> panel) {
    const QPointer<DashboardModel> page = self->page_;
    try {
        auto pending =
            authorised(DashboardModel::signInOf(page), &ApiClient::claimMission, mission.key);
        co_await std::move(pending);
        // Without the card or the page there is nobody to show the toast to.
        if (self == nullptr || page == nullptr) {
            co_return;
        }
        page->notify(claimToastText(mission), ToastKind::success, kClaimIcon);
        page->missionClaimed();
        if (panel != nullptr) {
            // The reload is awaited inside the try, so the tile stays busy until the list has
            // loaded again, and a failed reload lands in the catches below.
            co_await panel->run();
        }
    } catch (const ApiException& e) {
        if (self != nullptr && page != nullptr) {
            page->notify(e.message(), ToastKind::error, QString());
        }
    } catch (...) {
        // Shown to nobody; the claim still ends.
    }
    // Reached after success and after either catch, so a failed claim frees the tile for another
    // try.
    if (self != nullptr) {
        self->setClaiming(mission.key, false);
    }
}

void MissionsCardModel::setClaiming(const QString& key, bool claiming) {
    if (claiming) {
        claiming_.append(key);
    } else {
        claiming_.removeAll(key);
    }
    // Emitted on every call, even when removeAll found nothing.
    Q_EMIT claimingKeysChanged();
}

}  // namespace korvane
