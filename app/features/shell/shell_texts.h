/*
 * Holds the shell's fixed Persian texts as constants: the navigation labels and the coming-soon
 * notice, the sidebar's link labels, the version row's states, and the user card's texts.
 */
#pragma once

#include <QString>

namespace korvane::shell_texts {

// Each constant is an inline variable, so every file that includes this header shares one object
// of each text.
inline const QString kDashboard = QStringLiteral("داشبورد");
inline const QString kProfile = QStringLiteral("پروفایل");
inline const QString kLibrary = QStringLiteral("کتابخانه‌ی بازی‌ها");
inline const QString kPersianPatches = QStringLiteral("فارسی‌ساز");
inline const QString kDownloads = QStringLiteral("دانلودها");
inline const QString kTeammates = QStringLiteral("هم‌بازی‌ها");
inline const QString kComingSoon = QStringLiteral("به‌زودی");
// The closing text starts with the matching closing guillemet, so a label set between these two
// comes out quoted.
inline const QString kComingSoonOpen = QStringLiteral("«");
inline const QString kComingSoonClose =
    QStringLiteral("» در نسخه‌های بعدی لانچر اضافه می‌شود");

inline const QString kStore = QStringLiteral("فروشگاه");
inline const QString kRewards = QStringLiteral("فروشگاه جوایز");
inline const QString kWebsite = QStringLiteral("وب‌سایت کوروان");

// Ends with a space, so a version written right after it stays apart.
inline const QString kVersionPrefix = QStringLiteral("نسخه‌ی ");
inline const QString kChecking = QStringLiteral("در حال بررسی…");
inline const QString kCheckForUpdate = QStringLiteral("بررسی به‌روزرسانی");
inline const QString kUpToDate = QStringLiteral("نسخه‌ی تو به‌روز است");
inline const QString kCheckFailed = QStringLiteral("بررسی انجام نشد؛ اینترنتت را چک کن");

inline const QString kNoScore = QStringLiteral("…");
inline const QString kSignOut = QStringLiteral("خروج از حساب");
inline const QString kTokens = QStringLiteral("توکن");

}  // namespace korvane::shell_texts
