/*
 * Holds the Persian texts of the profile page and its tabs as constants, a mapping of visibility
 * values to labels, and a QML singleton that exposes part of the texts as one map. Many strings
 * contain U+200C, the zero-width non-joiner, which keeps the letters on each side of it unjoined
 * without adding a space; it must stay when a text is edited. Some texts begin or end with a space
 * because they are pieces that sit next to another value.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The profile page's own texts.
namespace korvane::profile_texts {

// Seven tab labels at indexes 0 to 6 in the order written; inserting a label shifts the index of
// every label after it.
inline const QStringList kTabs = {
    QStringLiteral("نمای کلی"),
    QStringLiteral("ویرایش"),
    QStringLiteral("حساب\u200Cهای بازی"),
    QStringLiteral("شبکه\u200Cها"),
    QStringLiteral("حریم خصوصی"),
    QStringLiteral("امتیاز و توکن"),
    QStringLiteral("امنیت"),
};

// Page and header.
inline const QString kRetry = QStringLiteral("تلاش دوباره");
// Ends with a space, so a value appended after it stays a separate word; it is not in the all map
// below.
inline const QString kTierPrefix = QStringLiteral("رده\u200Cی ");
inline const QString kFollowers = QStringLiteral("دنبال\u200Cکننده");
inline const QString kFollowing = QStringLiteral("دنبال\u200Cشده");
inline const QString kFriends = QStringLiteral("دوست");
inline const QString kPoints = QStringLiteral("امتیاز");
inline const QString kEditProfile = QStringLiteral("ویرایش پروفایل");
inline const QString kShowOnSite = QStringLiteral("نمایش در سایت");

// Overview.
inline const QString kAboutMe = QStringLiteral("درباره\u200Cی من");
inline const QString kNoBio = QStringLiteral(
    "هنوز درباره\u200Cی خودت چیزی ننوشته\u200Cای. از تب «ویرایش» بیوی جذابی بنویس تا دیگران "
    "بیشتر با تو آشنا شوند.");
// Ends with a space, so whatever follows it is kept apart from it.
inline const QString kMemberSince = QStringLiteral("عضو از ");
// Starts with a space, so it stays apart from the value placed before it.
inline const QString kAgo = QStringLiteral(" پیش");
inline const QString kOnline = QStringLiteral("آنلاین");
inline const QString kOffline = QStringLiteral("آفلاین");
inline const QString kVerified = QStringLiteral("تأییدشده");
inline const QString kSocialCard = QStringLiteral("شبکه\u200Cهای اجتماعی");
inline const QString kNoSocial = QStringLiteral("شبکه\u200Cای وصل نشده.");
inline const QString kGamesCard = QStringLiteral("حساب\u200Cهای بازی");
inline const QString kNoGames = QStringLiteral("حساب بازی\u200Cای وصل نشده.");
inline const QString kTierCard = QStringLiteral("امتیاز و رده");
inline const QString kTopTier = QStringLiteral("بالاترین رده");
// Spaced on both sides, as a piece placed between two other values.
inline const QString kPointsTo = QStringLiteral(" امتیاز تا ");

// Edit tab.
inline const QString kSaved = QStringLiteral("پروفایل ذخیره شد");
inline const QString kAvatarChanged = QStringLiteral("عکس پروفایل عوض شد");
inline const QString kBannerChanged = QStringLiteral("بنر عوض شد");
inline const QString kImagesCard = QStringLiteral("تصاویر");
inline const QString kUploading = QStringLiteral("در حال آپلود…");
inline const QString kChangePhoto = QStringLiteral("تغییر عکس");
inline const QString kChangeBanner = QStringLiteral("تغییر بنر");
inline const QString kDisplayCard = QStringLiteral("اطلاعات نمایشی");
inline const QString kNameLabel = QStringLiteral("نام نمایشی");
inline const QString kNameHint = QStringLiteral("نامی که دیگران می\u200Cبینند");
inline const QString kBioHint =
    QStringLiteral("کمی از خودت و بازی\u200Cهای موردعلاقه\u200Cات بنویس…");
inline const QString kSave = QStringLiteral("ذخیره\u200Cی تغییرات");
inline const QString kReset = QStringLiteral("بازنشانی");
inline const QString kUnsaved = QStringLiteral("تغییرات ذخیره\u200Cنشده داری.");
inline const QString kImageFileType = QStringLiteral("تصویر");
// The number inside this text is written in Persian digits as part of the string, so it does not
// follow any value in code.
inline const QString kImageTooLarge = QStringLiteral("حجم تصویر نباید بیشتر از ۲۰ مگابایت باشد");
inline const QString kImageUnreadable = QStringLiteral("این فایل خوانده نمی\u200Cشود");

// Linked-accounts tabs.
inline const QString kGamesListCard = QStringLiteral("حساب\u200Cهای وصل\u200Cشده");
inline const QString kSocialListCard = QStringLiteral("شبکه\u200Cهای وصل\u200Cشده");
inline const QString kGamesCaption = QStringLiteral("پلتفرم");
inline const QString kSocialCaption = QStringLiteral("شبکه");
inline const QString kGamesHandleLabel = QStringLiteral("شناسه یا نام کاربری");
inline const QString kSocialHandleLabel = QStringLiteral("نام کاربری یا شناسه");
inline const QString kHandleMissing = QStringLiteral("شناسه\u200Cی حساب را بنویس");
inline const QString kAccountAdded = QStringLiteral("حساب اضافه شد");
inline const QString kNoAccounts = QStringLiteral("هنوز چیزی اضافه نکرده\u200Cای.");
inline const QString kRemove = QStringLiteral("حذف");
inline const QString kAddCard = QStringLiteral("افزودن");
inline const QString kAddAccount = QStringLiteral("افزودن حساب");

// Privacy tab.
inline const QString kPrivacyCard = QStringLiteral("چه کسی چه چیزی را ببیند؟");
inline const QString kOnlineTitle = QStringLiteral("وضعیت آنلاین");
inline const QString kOnlineSubtitle = QStringLiteral("آنلاین\u200Cبودن و آخرین بازدید تو");
inline const QString kFriendsTitle = QStringLiteral("فهرست دوستان");
inline const QString kFriendsSubtitle = QStringLiteral("چه کسی می\u200Cتواند دوستانت را ببیند");
inline const QString kLocationTitle = QStringLiteral("موقعیت مکانی");
inline const QString kLocationSubtitle = QStringLiteral("نمایش جای تو در نقشه\u200Cی دوستان");
inline const QString kContactsTitle = QStringLiteral("پیدا شدن از دفترچه\u200Cی تلفن");
inline const QString kContactsSubtitle =
    QStringLiteral("دوستانی که شماره\u200Cات را دارند بتوانند تو را پیدا کنند");
inline const QString kPrivacySaved = QStringLiteral("تنظیم حریم خصوصی ذخیره شد");
// The three labels below are reached through visibilityLabel, not through the all map.
inline const QString kEveryone = QStringLiteral("همه");
inline const QString kFriendsOnly = QStringLiteral("فقط دوستان");
inline const QString kNobody = QStringLiteral("هیچ\u200Cکس");

// Points and tokens tab.
inline const QString kHistoryCard = QStringLiteral("سابقه\u200Cی امتیاز");
inline const QString kWalletCard = QStringLiteral("کیف پول توکن");
inline const QString kNoHistory = QStringLiteral("هنوز امتیازی ثبت نشده.");
inline const QString kBalance = QStringLiteral("موجودی");
inline const QString kTokenSuffix = QStringLiteral(" توکن");
inline const QString kNoTransactions = QStringLiteral("تراکنشی نداری.");

// Security tab.
inline const QString kSecurityCard = QStringLiteral("حساب و امنیت");
inline const QString kPhone = QStringLiteral("شماره\u200Cی موبایل");
inline const QString kEmail = QStringLiteral("ایمیل");
inline const QString kPassword = QStringLiteral("رمز عبور");
// An em dash (U+2014), which securityItems shows as the value of a phone or e-mail that is not
// recorded.
inline const QString kMissingValue = QStringLiteral("\u2014");
// Eight bullets (U+2022) that securityItems shows for any set password; their count is fixed and
// says nothing of the password's length.
inline const QString kPasswordSet =
    QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
// Shown by securityItems as the password value when the profile has none.
inline const QString kPasswordUnset = QStringLiteral("تنظیم نشده");
inline const QString kSecurityNote =
    QStringLiteral("تغییر رمز، ایمیل و شماره از سایت انجام می\u200Cشود تا امن بماند.");
inline const QString kOpenSecurity = QStringLiteral("باز کردن تنظیمات حساب در سایت");
// Pill text from item() in security_tab_model.cpp when a row is missing and not verified.
inline const QString kNotRecorded = QStringLiteral("ثبت نشده");
// Pill text from item() for a row that is recorded but not verified.
inline const QString kNotVerified = QStringLiteral("تأییدنشده");

}  // namespace korvane::profile_texts

namespace korvane {

// The label of a visibility value; the value itself when it has none.
inline QString visibilityLabel(const QString& value) {
    using namespace profile_texts;
    // Exact, case-sensitive comparisons: "everyone" in lower case matches nothing here and is
    // returned unchanged, and an empty value comes back empty.
    if (value == QLatin1String("EVERYONE")) {
        return kEveryone;
    }
    if (value == QLatin1String("FRIENDS")) {
        return kFriendsOnly;
    }
    if (value == QLatin1String("NOBODY")) {
        return kNobody;
    }
    // An unknown value is shown as it stands rather than hidden.
    return value;
}

// The profile texts the views show, for QML: ProfileTexts.all.retry.
class ProfileTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap all READ all CONSTANT)

public:
    using QObject::QObject;

    // Static and invokable, so QML calls it on the singleton, as ProfileTexts.visibility(value).
    Q_INVOKABLE static QString visibility(const QString& value) { return visibilityLabel(value); }

    // Builds a new map on each call with camelCase keys. Only part of the constants are in it:
    // kTabs, kTierPrefix, kMemberSince, kAgo, kTopTier, kPointsTo, kSaved, kAvatarChanged,
    // kBannerChanged, the image errors and kImageFileType, the linked-account captions, labels and
    // messages, kPrivacySaved, the visibility labels, kMissingValue, the password values and the
    // pill texts are not. A QML read of a key that is absent from the map yields undefined, so a
    // new text the views read must be added here as well.
    static QVariantMap all() {
        using namespace profile_texts;
        return {
            {QStringLiteral("retry"), kRetry},
            {QStringLiteral("followers"), kFollowers},
            {QStringLiteral("following"), kFollowing},
            {QStringLiteral("friends"), kFriends},
            {QStringLiteral("points"), kPoints},
            {QStringLiteral("editProfile"), kEditProfile},
            {QStringLiteral("showOnSite"), kShowOnSite},
            {QStringLiteral("aboutMe"), kAboutMe},
            {QStringLiteral("noBio"), kNoBio},
            {QStringLiteral("online"), kOnline},
            {QStringLiteral("offline"), kOffline},
            {QStringLiteral("verified"), kVerified},
            {QStringLiteral("socialCard"), kSocialCard},
            {QStringLiteral("noSocial"), kNoSocial},
            {QStringLiteral("gamesCard"), kGamesCard},
            {QStringLiteral("noGames"), kNoGames},
            {QStringLiteral("tierCard"), kTierCard},
            {QStringLiteral("imagesCard"), kImagesCard},
            {QStringLiteral("uploading"), kUploading},
            {QStringLiteral("changePhoto"), kChangePhoto},
            {QStringLiteral("changeBanner"), kChangeBanner},
            {QStringLiteral("displayCard"), kDisplayCard},
            {QStringLiteral("nameLabel"), kNameLabel},
            {QStringLiteral("nameHint"), kNameHint},
            {QStringLiteral("bioHint"), kBioHint},
            {QStringLiteral("save"), kSave},
            {QStringLiteral("reset"), kReset},
            {QStringLiteral("unsaved"), kUnsaved},
            {QStringLiteral("noAccounts"), kNoAccounts},
            {QStringLiteral("remove"), kRemove},
            {QStringLiteral("addCard"), kAddCard},
            {QStringLiteral("addAccount"), kAddAccount},
            {QStringLiteral("privacyCard"), kPrivacyCard},
            {QStringLiteral("onlineTitle"), kOnlineTitle},
            {QStringLiteral("onlineSubtitle"), kOnlineSubtitle},
            {QStringLiteral("friendsTitle"), kFriendsTitle},
            {QStringLiteral("friendsSubtitle"), kFriendsSubtitle},
            {QStringLiteral("locationTitle"), kLocationTitle},
            {QStringLiteral("locationSubtitle"), kLocationSubtitle},
            {QStringLiteral("contactsTitle"), kContactsTitle},
            {QStringLiteral("contactsSubtitle"), kContactsSubtitle},
            {QStringLiteral("historyCard"), kHistoryCard},
            {QStringLiteral("walletCard"), kWalletCard},
            {QStringLiteral("noHistory"), kNoHistory},
            {QStringLiteral("balance"), kBalance},
            {QStringLiteral("tokenSuffix"), kTokenSuffix},
            {QStringLiteral("noTransactions"), kNoTransactions},
            {QStringLiteral("securityCard"), kSecurityCard},
            {QStringLiteral("phone"), kPhone},
            {QStringLiteral("email"), kEmail},
            {QStringLiteral("password"), kPassword},
            {QStringLiteral("securityNote"), kSecurityNote},
            {QStringLiteral("openSecurity"), kOpenSecurity},
        };
    }
};

}  // namespace korvane
