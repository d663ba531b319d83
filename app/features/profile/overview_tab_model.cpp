/*
 * Turns the page's profile and a loaded score summary into the strings and maps the overview tab's
 * cards bind to. The profile-backed properties are computed on each read from profile(), so they
 * follow whatever profile the page holds at that moment. The tier card instead loads its own
 * summary through an AsyncSource that only seed() creates or replaces. The membership and
 * tier-card helpers are free functions that take all their inputs, the current time included, and
 * never touch the tab.
 */
#include "overview_tab_model.h"

#include "core/api/api_client.h"
#include "core/records/score_records.h"
#include "core/session/authorised_call.h"
#include "features/profile/platform_tables.h"
#include "features/profile/profile_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// With no session there is nothing to ask for, so the card loads as an empty QVariant instead of
// failing; otherwise the summary comes through authorised() and is shaped by tierCardView.
QCoro::Task<QVariant> loadTierCard(ProfileServices services) {
    if (services.session == nullptr) {
        co_return QVariant();
    }
    auto loading = authorised(services.signIn, &ApiClient::myScore);
    const ScoreSummary summary = co_await std::move(loading);
    co_return tierCardView(summary);
}

QVariantList accountViews(const QList<AccountItem>& accounts, const QList<LinkedPlatform>& table) {
    QVariantList views;
    for (const AccountItem& account : accounts) {
        views.append(linkedAccountView(account, table));
    }
    return views;
}

}  // namespace

QString membershipText(const std::optional<QDateTime>& createdAt, const QDateTime& now) {
    if (!createdAt) {
        return {};
    }
    // Example: if timeAgo gives "3 months ago", the pill reads the member-since text, "3 months "
    // and then the suffix again; a text not ending in the suffix is appended whole.
    QString relative = timeAgo(createdAt, now);
    if (!relative.endsWith(profile_texts::kAgo)) {
        return profile_texts::kMemberSince + relative;
    }
    // remove() drops every occurrence of the suffix, not only the last one, before it is put back
    // once at the end.
    return profile_texts::kMemberSince + relative.remove(profile_texts::kAgo) + profile_texts::kAgo;
}

QVariantMap tierCardView(const ScoreSummary& summary) {
    // A missing pointsNeeded counts as zero; e.g. 150 needed with a next label gives the Persian
    // digits of 150, the points-to text and that label.
    const QString next = summary.nextTierLabel
                             ? toPersianDigits(summary.pointsNeeded.value_or(0)) +
                                   profile_texts::kPointsTo + *summary.nextTierLabel
                             : profile_texts::kTopTier;
    return {{u"tierId"_s, summary.tierId},
            {u"title"_s, profile_texts::kTierPrefix + summary.tierLabel},
            {u"progress"_s, summary.progress()},
            {u"next"_s, next}};
}

// The old source is deleted first, so a reseed replaces the load instead of adding a second one;
// with no page the score stays null.
void OverviewTabModel::seed() {
    delete score_;
    score_ = nullptr;
    if (page() != nullptr) {
        // The lambda holds a copy of the services taken at seeding, so any load the source starts
        // uses those, not the tab's later ones.
        score_ = new AsyncSource([services = services()] { return loadTierCard(services); }, this);
    }
}

QString OverviewTabModel::bio() const {
    return profile() ? profile()->bio.value_or(QString()) : QString();
}

QString OverviewTabModel::membership() const {
    return profile() ? membershipText(profile()->createdAt, QDateTime::currentDateTimeUtc())
                     : QString();
}

// Each account list is matched only against its own table, so a game platform id in the social
// list shows as unknown.
QVariantList OverviewTabModel::socialAccounts() const {
    return profile() ? accountViews(profile()->socialAccounts, socialPlatforms()) : QVariantList();
}

QVariantList OverviewTabModel::gameAccounts() const {
    return profile() ? accountViews(profile()->gameAccounts, gamePlatforms()) : QVariantList();
}

}  // namespace korvane
