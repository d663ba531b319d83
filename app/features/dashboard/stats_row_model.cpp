/*
 * Loads the stats row's friends, followers and rank through the page's sign-in, and passes on the
 * account summary's changes for points and tokens. load captures the page rather than the model,
 * so it never touches the model after an await.
 */
#include "stats_row_model.h"

#include "core/api/api_client.h"
#include "core/records/social_records.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {
namespace {

QCoro::Task<qint64> followerCount(SignIn signIn, std::optional<QString> username) {
    // No user name, no request.
    if (!username || username->isEmpty()) {
        co_return 0;
    }
    auto pending = whileSignedIn(std::move(signIn), &ApiClient::followCounts, *username);
    const FollowCounts counts = co_await std::move(pending);
    co_return counts.followersCount;
}

}  // namespace

QVariantMap statsView(qint64 friends, qint64 followers, std::optional<qint64> rank) {
    return {
        {QStringLiteral("friends"), friends},
        {QStringLiteral("followers"), followers},
        {QStringLiteral("rankHint"),
         rank ? dashboard_texts::kRankPrefix + toPersianDigits(*rank) : QString()},
    };
}

StatsRowModel::StatsRowModel(DashboardModel* page, AppState* appState, QObject* parent)
    : QObject(parent),
      appState_(appState),
      source_(
          new AsyncSource([page = QPointer<DashboardModel>(page)] { return load(page); }, this)) {
    // Without an account state no signal is connected, and points and tokens stay 0.
    if (appState != nullptr) {
        connect(appState, &AppState::changed, this, &StatsRowModel::changed);
    }
}

qint64 StatsRowModel::points() const {
    return appState_ != nullptr && appState_->score() ? appState_->score()->totalPoints : 0;
}

qint64 StatsRowModel::tokens() const {
    // A token balance that is not yet known reads as 0, as does a missing state.
    return appState_ != nullptr ? appState_->tokenBalance().value_or(0) : 0;
}

QCoro::Task<QVariant> StatsRowModel::load(QPointer<DashboardModel> page) {
    const SignIn signIn = DashboardModel::signInOf(page);
    std::optional<QString> username;
    // A sign-in that no longer lasts, or one without a profile, leaves username empty, so
    // followerCount sends no request and returns 0.
    if (signIn.lasts() && signIn.session()->profile()) {
        username = signIn.session()->profile()->username;
    }
    // The three start now; a retry repeats all three.
    auto friendsPending = authorised(signIn, &ApiClient::friends);
    auto followersPending = followerCount(signIn, username);
    auto rankPending = authorised(signIn, &ApiClient::myRank);
    // Awaited in order; the friends count is only the size of the returned list.
    const QList<PublicUser> friends = co_await std::move(friendsPending);
    const qint64 followers = co_await std::move(followersPending);
    const std::optional<qint64> rank = co_await std::move(rankPending);
    co_return statsView(friends.size(), followers, rank);
}

}  // namespace korvane
