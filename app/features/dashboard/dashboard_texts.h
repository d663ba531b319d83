/*
 * Holds the dashboard's user-facing Persian texts as inline QString constants grouped by card,
 * plus a QML singleton that republishes as constant properties the texts views show whole.
 * Constants that start or end with a space, a guillemet, a parenthesis, a colon or a plus sign are
 * fragments that C++ joins with numbers and names. For example, friendsView joins
 * kRequestsHeading, a Persian-digit count and kHeadingEnd. None of those fragments has a QML
 * property. Concatenation adds no spacing, so the spaces inside each fragment are what separate
 * words from the values placed next to them.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The dashboard's own texts. U+200C is the zero-width non-joiner.
namespace korvane::dashboard_texts {

// Hero.
inline const QString kMorning = QStringLiteral("صبح بخیر");
inline const QString kNoon = QStringLiteral("ظهر بخیر");
inline const QString kAfternoon = QStringLiteral("عصر بخیر");
inline const QString kNight = QStringLiteral("شب بخیر");
// A lone Arabic-script comma, a fragment rather than a full text.
inline const QString kGreetingEnd = QStringLiteral("،");
// The zero-width non-joiner keeps the final letter unjoined from the following ezafe letter. The
// trailing space lets a tier name be appended directly.
inline const QString kTierPrefix = QStringLiteral("رده\u200cی ");
inline const QString kTopTier = QStringLiteral("به بالاترین رده رسیده\u200cای؛ افسانه\u200cای!");
// Begins with a space so it can follow a number, and opens a « that kQuoteEnd closes after a tier
// name.
inline const QString kPointsToTier = QStringLiteral(" امتیاز تا رده\u200cی «");
inline const QString kQuoteEnd = QStringLiteral("»");

// Stats row.
inline const QString kPoints = QStringLiteral("امتیاز");
inline const QString kTokens = QStringLiteral("توکن");
inline const QString kFriends = QStringLiteral("دوست");
inline const QString kFollowers = QStringLiteral("دنبال\u200cکننده");
// A prefix ending in a space, unlike the four whole labels above it, which DashboardTexts also
// exposes.
inline const QString kRankPrefix = QStringLiteral("رتبه\u200cی ");

// Streak card.
inline const QString kStreakTitle = QStringLiteral("زنجیره\u200cی حضور");
// Ends in "+", so an amount follows directly. kCheckedInPlain is the whole-sentence form with no
// amount.
inline const QString kCheckedInPrefix = QStringLiteral("حضور امروز ثبت شد: +");
inline const QString kCheckedInPlain = QStringLiteral("حضور امروزت ثبت شد");
// Both units start with a space to follow a number. kAnd has spaces on both sides so it can sit
// between two amount-and-unit pairs.
inline const QString kTokenUnit = QStringLiteral(" توکن");
inline const QString kPointUnit = QStringLiteral(" امتیاز");
inline const QString kAnd = QStringLiteral(" و ");
inline const QString kDaysInARow = QStringLiteral("روز پشت\u200cسرهم");
// Wraps a number with kDayUnit, which begins with a space.
inline const QString kRecordPrefix = QStringLiteral("رکورد ");
inline const QString kDayUnit = QStringLiteral(" روز");
// Goes between a day count and a milestone number, which kMilestoneDaysEnd then closes. The two
// kMilestoneTaken texts likewise wrap a milestone number.
inline const QString kMilestoneAhead = QStringLiteral(" روز تا پاداش ویژه\u200cی ");
inline const QString kMilestoneDaysEnd = QStringLiteral(" روزه");
inline const QString kMilestoneTakenPrefix = QStringLiteral("پاداش ");
inline const QString kMilestoneTakenEnd = QStringLiteral(" روزه را گرفتی");

// Missions card.
inline const QString kMissionsTitle = QStringLiteral("ماموریت\u200cها");
inline const QString kNoMissions = QStringLiteral("امروز ماموریتی نداری.");
inline const QString kWeeklyHeading = QStringLiteral("ماموریت\u200cهای هفته");
inline const QString kClaim = QStringLiteral("دریافت جایزه");
inline const QString kClaimed = QStringLiteral("دریافت شد");
// kClaimToastPrefix opens « before a mission's title. kClaimToastMiddle closes it and ends in "+"
// for the reward amount.
inline const QString kClaimToastPrefix = QStringLiteral("جایزه\u200cی «");
inline const QString kClaimToastMiddle = QStringLiteral("» را گرفتی: +");
// Ends with a colon and a space, so a value follows.
inline const QString kWeekVisitsPrefix = QStringLiteral("حضور این هفته: ");

// Friends card.
inline const QString kFriendsTitle = QStringLiteral("دوستان");
// Both headings end in "(" and are closed by kHeadingEnd after a Persian-digit count. The count is
// of all requests or friends, not only the rows shown.
inline const QString kRequestsHeading = QStringLiteral("درخواست\u200cهای دوستی (");
inline const QString kYourFriendsHeading = QStringLiteral("دوستان تو (");
inline const QString kHeadingEnd = QStringLiteral(")");
inline const QString kNoFriends = QStringLiteral("هنوز دوستی نداری. از سایت دوستانت را پیدا کن.");
// Starts with a space because answer() appends it directly to a person's shown name for the accept
// toast.
inline const QString kNowYourFriend = QStringLiteral(" حالا دوست توست");
inline const QString kAccept = QStringLiteral("قبول");
inline const QString kReject = QStringLiteral("رد");
// The last fallback of friendShownName, used when a user has neither a non-empty display name nor
// a non-empty username.
inline const QString kSomeone = QStringLiteral("کاربر");

// Score-history card.
inline const QString kHistoryTitle = QStringLiteral("آخرین امتیاز\u200cها");
inline const QString kNoHistory =
    QStringLiteral("هنوز امتیازی نگرفته\u200cای؛ با ماموریت\u200cها شروع کن.");
// kMinus is U+2212, the typographic minus sign, not the ASCII hyphen.
inline const QString kPlus = QStringLiteral("+");
inline const QString kMinus = QStringLiteral("\u2212");

// Steam card.
inline const QString kSteamTitle = QStringLiteral("استیم");
inline const QString kSteamRefresh = QStringLiteral("تازه\u200cسازی");
// The only Latin-script text here.
inline const QString kSteamAvatarName = QStringLiteral("Steam");
inline const QString kSteamAccount = QStringLiteral("حساب استیم");
inline const QString kPublicLibrary = QStringLiteral("کتابخانه\u200cی عمومی");
inline const QString kPrivateLibrary = QStringLiteral("کتابخانه\u200cی خصوصی");
inline const QString kGames = QStringLiteral("بازی");
inline const QString kSyncLibrary = QStringLiteral("همگام\u200cسازی کتابخانه");
inline const QString kLinkSteamHint =
    QStringLiteral("استیمت را وصل کن تا دوستان آنلاین، همبازی پیشنهادی و فروش آیتم فعال شود.");
inline const QString kLinkSteam = QStringLiteral("اتصال استیم");
// The synced count goes between kSyncedPrefix, which ends in ": ", and kGamesUnit, which starts
// with a space.
inline const QString kSyncedPrefix = QStringLiteral("کتابخانه\u200cی استیم همگام شد: ");
inline const QString kGamesUnit = QStringLiteral(" بازی");
// Quotes, inside « », the same text as kSteamRefresh. If the button's label changes, this sentence
// must change with it.
inline const QString kBackFromBrowser =
    QStringLiteral("بعد از تأیید در مرورگر، به همین\u200cجا برگرد و «تازه\u200cسازی» را بزن");

// Referral card.
inline const QString kReferralTitle = QStringLiteral("دعوت دوستان");
inline const QString kReferralHint =
    QStringLiteral("با کد تو هر دوست ثبت\u200cنام کند، هر دو توکن می\u200cگیرید.");
// U+2014, the em dash.
inline const QString kNoCode = QStringLiteral("\u2014");
inline const QString kInvited = QStringLiteral("دعوت\u200cشده");
inline const QString kTokensEarned = QStringLiteral("توکن به\u200cدست\u200cآمده");
inline const QString kCopied = QStringLiteral("کپی شد");
inline const QString kCopyLink = QStringLiteral("کپی لینک");

// Quick links.
inline const QString kQuickLinksTitle = QStringLiteral("میان\u200cبُر به سایت");
// These quick-link names have no DashboardTexts property, unlike kQuickLinksTitle.
inline const QString kMergeQuest = QStringLiteral("تالار ستارگان");
inline const QString kStore = QStringLiteral("فروشگاه");
inline const QString kSteamMarket = QStringLiteral("بازار استیم");
inline const QString kPersianPatches = QStringLiteral("فارسی\u200cساز");

}  // namespace korvane::dashboard_texts

namespace korvane {

// The texts the dashboard's views show as they are.
class DashboardTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString points MEMBER points_ CONSTANT)
    Q_PROPERTY(QString tokens MEMBER tokens_ CONSTANT)
    Q_PROPERTY(QString friends MEMBER friends_ CONSTANT)
    Q_PROPERTY(QString followers MEMBER followers_ CONSTANT)
    Q_PROPERTY(QString streakTitle MEMBER streakTitle_ CONSTANT)
    Q_PROPERTY(QString daysInARow MEMBER daysInARow_ CONSTANT)
    Q_PROPERTY(QString missionsTitle MEMBER missionsTitle_ CONSTANT)
    Q_PROPERTY(QString noMissions MEMBER noMissions_ CONSTANT)
    Q_PROPERTY(QString weeklyHeading MEMBER weeklyHeading_ CONSTANT)
    Q_PROPERTY(QString claim MEMBER claim_ CONSTANT)
    Q_PROPERTY(QString claimed MEMBER claimed_ CONSTANT)
    Q_PROPERTY(QString friendsTitle MEMBER friendsTitle_ CONSTANT)
    Q_PROPERTY(QString accept MEMBER accept_ CONSTANT)
    Q_PROPERTY(QString reject MEMBER reject_ CONSTANT)
    Q_PROPERTY(QString historyTitle MEMBER historyTitle_ CONSTANT)
    Q_PROPERTY(QString noHistory MEMBER noHistory_ CONSTANT)
    Q_PROPERTY(QString steamTitle MEMBER steamTitle_ CONSTANT)
    Q_PROPERTY(QString steamRefresh MEMBER steamRefresh_ CONSTANT)
    Q_PROPERTY(QString games MEMBER games_ CONSTANT)
    Q_PROPERTY(QString syncLibrary MEMBER syncLibrary_ CONSTANT)
    Q_PROPERTY(QString linkSteamHint MEMBER linkSteamHint_ CONSTANT)
    Q_PROPERTY(QString linkSteam MEMBER linkSteam_ CONSTANT)
    Q_PROPERTY(QString referralTitle MEMBER referralTitle_ CONSTANT)
    Q_PROPERTY(QString referralHint MEMBER referralHint_ CONSTANT)
    Q_PROPERTY(QString invited MEMBER invited_ CONSTANT)
    Q_PROPERTY(QString tokensEarned MEMBER tokensEarned_ CONSTANT)
    Q_PROPERTY(QString copied MEMBER copied_ CONSTANT)
    Q_PROPERTY(QString copyLink MEMBER copyLink_ CONSTANT)
    Q_PROPERTY(QString quickLinksTitle MEMBER quickLinksTitle_ CONSTANT)

public:
    using QObject::QObject;

private:
    // Each field starts as a copy of its namespace constant; QString's implicit sharing means the
    // text data is shared, not duplicated. To expose another text to QML, add both a field here
    // and a matching Q_PROPERTY above.
    QString points_ = dashboard_texts::kPoints;
    QString tokens_ = dashboard_texts::kTokens;
    QString friends_ = dashboard_texts::kFriends;
    QString followers_ = dashboard_texts::kFollowers;
    QString streakTitle_ = dashboard_texts::kStreakTitle;
    QString daysInARow_ = dashboard_texts::kDaysInARow;
    QString missionsTitle_ = dashboard_texts::kMissionsTitle;
    QString noMissions_ = dashboard_texts::kNoMissions;
    QString weeklyHeading_ = dashboard_texts::kWeeklyHeading;
    QString claim_ = dashboard_texts::kClaim;
    QString claimed_ = dashboard_texts::kClaimed;
    QString friendsTitle_ = dashboard_texts::kFriendsTitle;
    QString accept_ = dashboard_texts::kAccept;
    QString reject_ = dashboard_texts::kReject;
    QString historyTitle_ = dashboard_texts::kHistoryTitle;
    QString noHistory_ = dashboard_texts::kNoHistory;
    QString steamTitle_ = dashboard_texts::kSteamTitle;
    QString steamRefresh_ = dashboard_texts::kSteamRefresh;
    QString games_ = dashboard_texts::kGames;
    QString syncLibrary_ = dashboard_texts::kSyncLibrary;
    QString linkSteamHint_ = dashboard_texts::kLinkSteamHint;
    QString linkSteam_ = dashboard_texts::kLinkSteam;
    QString referralTitle_ = dashboard_texts::kReferralTitle;
    QString referralHint_ = dashboard_texts::kReferralHint;
    QString invited_ = dashboard_texts::kInvited;
    QString tokensEarned_ = dashboard_texts::kTokensEarned;
    QString copied_ = dashboard_texts::kCopied;
    QString copyLink_ = dashboard_texts::kCopyLink;
    QString quickLinksTitle_ = dashboard_texts::kQuickLinksTitle;
};

}  // namespace korvane
