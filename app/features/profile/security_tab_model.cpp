/*
 * Builds the security tab's rows from the page's profile and opens the website's account-security
 * section; nothing here changes the account.
 */
#include "security_tab_model.h"

#include "core/channels/website_links.h"
#include "features/profile/profile_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QVariantMap item(const QString& icon, const QString& label, const QString& value, bool verified,
                 bool missing) {
    // Verified wins over missing: a recorded and verified phone gets kVerified, a recorded but
    // unverified one kNotVerified, and an absent one kNotRecorded.
    const QString pill = verified  ? profile_texts::kVerified
                         : missing ? profile_texts::kNotRecorded
                                   : profile_texts::kNotVerified;
    // pillIcon has only two states, so a row that is not recorded and one that is not verified
    // share the error icon.
    return {{u"icon"_s, icon},
            {u"label"_s, label},
            {u"value"_s, value},
            {u"verified"_s, verified},
            {u"missing"_s, missing},
            {u"pill"_s, pill},
            {u"pillIcon"_s, verified ? u"verified_rounded"_s : u"error_outline_rounded"_s}};
}

}  // namespace

// For the password row, verified and missing are always opposites, so its pill is either verified
// or not recorded, never not verified.
QVariantList securityItems(const UserProfile& profile) {
    return {
        item(u"phone_iphone_rounded"_s, profile_texts::kPhone,
             profile.phone ? toPersianDigits(*profile.phone) : profile_texts::kMissingValue,
             profile.phoneVerified, !profile.phone),
        item(u"mail_rounded"_s, profile_texts::kEmail,
             profile.email.value_or(profile_texts::kMissingValue), profile.emailVerified,
             !profile.email),
        item(u"lock_rounded"_s, profile_texts::kPassword,
             profile.hasPassword ? profile_texts::kPasswordSet : profile_texts::kPasswordUnset,
             profile.hasPassword, !profile.hasPassword),
    };
}

QVariantList SecurityTabModel::items() const {
    return profile() ? securityItems(*profile()) : QVariantList();
}

void SecurityTabModel::openSettings() const {
    const ProfileServices services = this->services();
    // Without an openUrl callback, as in tests, the button does nothing.
    if (services.openUrl) {
        services.openUrl(websiteUrl(u"/profile/edit#security"_s));
    }
}

}  // namespace korvane
