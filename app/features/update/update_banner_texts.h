/*
 * Persian texts for the update banner, as shared constants. The prefix and suffix pairs are meant
 * to be joined around a value such as a version number. The percent sign has a constant of its
 * own.
 */
#pragma once

#include <QString>

namespace korvane::update_texts {

inline const QString kDownloadingPrefix = QStringLiteral("در حال دانلود نسخه‌ی ");
inline const QString kDownloadingSuffix = QStringLiteral("…");
inline const QString kInstalling =
    QStringLiteral("در حال نصب؛ برنامه خودش دوباره باز می‌شود");
inline const QString kFailedTitle = QStringLiteral("به‌روزرسانی انجام نشد");
inline const QString kAvailablePrefix = QStringLiteral("نسخه‌ی ");
inline const QString kAvailableSuffix = QStringLiteral(" آماده است");
inline const QString kInvalidFile = QStringLiteral(
    "فایل به‌روزرسانی معتبر نبود و نصب نشد. بعداً دوباره امتحان "
    "کن.");
inline const QString kDownloadFailed = QStringLiteral(
    "دانلود به‌روزرسانی ناموفق بود. دوباره امتحان کن.");
inline const QString kPercentSign = QStringLiteral("٪");
inline const QString kUpdate = QStringLiteral("به‌روزرسانی");
inline const QString kTryAgain = QStringLiteral("تلاش دوباره");
inline const QString kLater = QStringLiteral("بعداً");

}  // namespace korvane::update_texts
