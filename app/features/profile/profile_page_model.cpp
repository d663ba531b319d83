/*
 * Holds the profile page's state: the signed-in user's profile, the score for the tier pill, the
 * follow and friend counts, the selected tab and a load error. A load fetches the profile and
 * shows it only if no newer fetch or save has been shown. It then stores the profile in the
 * session and starts the two count loads. Fetches and saves share one ticket counter: issued_
 * numbers each attempt and shown_ records the highest one shown, so a late answer to an older
 * request is dropped. The coroutines hold the page by QPointer and check isShown before they
 * write.
 */
#include "profile_page_model.h"

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/channels/website_links.h"
#include "core/records/social_records.h"
#include "core/session/authorised_call.h"
#include "features/profile/profile_texts.h"
#include "ui/async_panel/async_panel_texts.h"
#include "ui/avatar/avatar_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// A tab index picks its key here, while tabLabels gives its label from profile_texts::kTabs at the
// same index.
const QStringList kTabKeys = {u"overview"_s, u"edit"_s,   u"games"_s,   u"social"_s,
                              u"privacy"_s,  u"points"_s, u"security"_s};

}  // namespace

ProfilePageModel::ProfilePageModel(ProfileServices services, QObject* parent)
    : PageModel(parent), services_(std::move(services)) {
    if (services_.session != nullptr) {
        // Starts from the session's cached profile, so the page has something to show before the
        // load answers.
        profile_ = services_.session->profile();
    }
}

QString ProfilePageModel::tabKey() const {
    // An out-of-range index falls back to the first key; e.g. tab 9 reads "overview".
    return kTabKeys.value(tab_, kTabKeys.first());
}

QStringList ProfilePageModel::tabLabels() {
    return profile_texts::kTabs;
}

QString ProfilePageModel::name() const {
    return Session::displayNameOf(profile_);
}

QString ProfilePageModel::username() const {
    return profile_ ? profile_->username.value_or(QString()) : QString();
}

QString ProfilePageModel::avatarUrl() const {
    return profile_ ? profile_->avatarUrl.value_or(QString()) : QString();
}

QUrl ProfilePageModel::bannerUrl() const {
    // The banner goes through avatarPhotoUrl, while avatarUrl is returned as the raw string.
    return profile_ ? avatarPhotoUrl(profile_->bannerUrl.value_or(QString())) : QUrl();
}

QString ProfilePageModel::tierPill() const {
    return score_ ? profile_texts::kTierPrefix + score_->tierLabel : QString();
}

QString ProfilePageModel::ringStyle() const {
    // Without a score, the ring style is "default".
    return score_ ? score_->tierId : u"default"_s;
}

void ProfilePageModel::setScore(std::optional<ScoreSummary> score) {
    score_ = std::move(score);
    Q_EMIT scoreChanged();
}

QCoro::Task<> ProfilePageModel::loadTask() {
    return loadFor(this);
}

void ProfilePageModel::load() {
    startDetached(loadTask());
}

void ProfilePageModel::setProfile(UserProfile profile) {
    // Routed through deliverSavedProfile, so a profile set here takes a ticket and updates the
    // session and the summary like any save.
    deliverSavedProfile(this, services_, std::move(profile));
}

void ProfilePageModel::selectTab(int tab) {
    // Selecting the current tab again emits nothing.
    if (tab == tab_) {
        return;
    }
    tab_ = tab;
    Q_EMIT tabChanged();
}

void ProfilePageModel::openPublicProfile() const {
    if (canOpenPublic() && services_.openUrl) {
        services_.openUrl(websiteUrl(u"/@"_s, *profile_->username));
    }
}

QCoro::Task<> ProfilePageModel::loadFor(QPointer<ProfilePageModel> self) {
    // Read before the first suspension, while the calling page is alive; from then on the copy is
    // used, even if the page goes away.
    const ProfileServices services = self->services_;
    if (services.session == nullptr) {
        co_return;
    }
    // The ticket is taken before the request, so a fetch or save started later gets a higher
    // number and wins over this one.
    const int ticket = ++self->issued_;
    std::optional<UserProfile> loaded;
    try {
        auto loading = authorised(services.signIn, &ApiClient::myProfile);
        UserProfile answered = co_await std::move(loading);
        loaded = std::move(answered);
    } catch (const ApiException& failure) {
        if (self != nullptr && self->isShown()) {
            self->setError(failure.message());
        }
        co_return;
    } catch (...) {
        // An answer of the wrong shape, too: without a profile the page would stay a placeholder.
        if (self != nullptr && self->isShown()) {
            self->setError(texts::kAsyncLoadFailed);
        }
        co_return;
    }
    // Dropped if the page is gone or hidden, or if a newer ticket was shown; e.g. tickets 3 and 4
    // are issued and 4 answers first, so 3 then finds shown_ at 4 and is discarded.
    if (self == nullptr || !self->isShown() || !self->showProfile(ticket, *loaded)) {
        co_return;
    }
    // A successful show clears any earlier error.
    self->setError(QString());
    if (services.session != nullptr) {
        services.session->setProfile(*loaded, services.signIn);
    }
    // Follow counts need a username, while the friend count loads either way.
    if (loaded->username) {
        startDetached(loadFollowCounts(self, services.signIn, *loaded->username));
    }
    startDetached(loadFriendCount(self, services.signIn));
}

QCoro::Task<> ProfilePageModel::loadFollowCounts(QPointer<ProfilePageModel> self, SignIn signIn,
                                                 QString username) {
    auto loading = whileSignedIn(std::move(signIn), &ApiClient::followCounts, std::move(username));
    const FollowCounts counts = co_await std::move(loading);
    // The counts are written only after the answer arrives, and only to a page that still exists
    // and is shown.
    if (self != nullptr && self->isShown()) {
        self->followersCount_ = counts.followersCount;
        self->followingCount_ = counts.followingCount;
        Q_EMIT self->countsChanged();
    }
}

QCoro::Task<> ProfilePageModel::loadFriendCount(QPointer<ProfilePageModel> self, SignIn signIn) {
    auto loading = authorised(std::move(signIn), &ApiClient::friends);
    const QList<PublicUser> friends = co_await std::move(loading);
    if (self != nullptr && self->isShown()) {
        self->friendCount_ = friends.size();
        Q_EMIT self->countsChanged();
    }
}

bool ProfilePageModel::showProfile(int ticket, UserProfile profile) {
    // Equal tickets pass, so the same ticket can be shown again.
    if (ticket < shown_) {
        return false;
    }
    shown_ = ticket;
    profile_ = std::move(profile);
    Q_EMIT profileChanged();
    return true;
}

void ProfilePageModel::setError(const QString& message) {
    // Emits only on a real change, so clearing an already empty error stays quiet.
    if (message != errorMessage_) {
        errorMessage_ = message;
        Q_EMIT errorChanged();
    }
}

void deliverSavedProfile(const QPointer<ProfilePageModel>& page, const ProfileServices& services,
                         UserProfile profile) {
    // A hidden or destroyed page is skipped, but the session and the summary still get the saved
    // profile; the fresh ticket makes any fetch still in flight lose to this save.
    if (page != nullptr && page->isShown()) {
        page->showProfile(++page->issued_, profile);
    }
    if (services.session != nullptr) {
        services.session->setProfile(std::move(profile), services.signIn);
    }
    if (services.refreshSummary) {
        services.refreshSummary();
    }
}

}  // namespace korvane
