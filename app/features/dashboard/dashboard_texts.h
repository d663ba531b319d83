#pragma once

#include <QString>

// The dashboard's own texts. U+200C is the zero-width non-joiner.
namespace korvane::dashboard_texts {

// Hero.
inline const QString kMorning = QStringLiteral("صبح بخیر");
inline const QString kNoon = QStringLiteral("ظهر بخیر");
inline const QString kAfternoon = QStringLiteral("عصر بخیر");
inline const QString kNight = QStringLiteral("شب بخیر");
inline const QString kGreetingEnd = QStringLiteral("،");
inline const QString kTierPrefix = QStringLiteral("رده\u200cی ");
inline const QString kTopTier = QStringLiteral("به بالاترین رده رسیده\u200cای؛ افسانه\u200cای!");
inline const QString kPointsToTier = QStringLiteral(" امتیاز تا رده\u200cی «");
inline const QString kQuoteEnd = QStringLiteral("»");

// Stats row.
inline const QString kPoints = QStringLiteral("امتیاز");
inline const QString kTokens = QStringLiteral("توکن");
inline const QString kFriends = QStringLiteral("دوست");
inline const QString kFollowers = QStringLiteral("دنبال\u200cکننده");
inline const QString kRankPrefix = QStringLiteral("رتبه\u200cی ");

// Streak card.
inline const QString kStreakTitle = QStringLiteral("زنجیره\u200cی حضور");
inline const QString kCheckedInPrefix = QStringLiteral("حضور امروز ثبت شد: +");
inline const QString kCheckedInPlain = QStringLiteral("حضور امروزت ثبت شد");
inline const QString kTokenUnit = QStringLiteral(" توکن");
inline const QString kPointUnit = QStringLiteral(" امتیاز");
inline const QString kAnd = QStringLiteral(" و ");
inline const QString kDaysInARow = QStringLiteral("روز پشت\u200cسرهم");
inline const QString kRecordPrefix = QStringLiteral("رکورد ");
inline const QString kDayUnit = QStringLiteral(" روز");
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
inline const QString kClaimToastPrefix = QStringLiteral("جایزه\u200cی «");
inline const QString kClaimToastMiddle = QStringLiteral("» را گرفتی: +");
inline const QString kWeekVisitsPrefix = QStringLiteral("حضور این هفته: ");

}  // namespace korvane::dashboard_texts
