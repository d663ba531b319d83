/*
 * Persian texts shared by asynchronous panels: the load-failure line and the retry label.
 */
#pragma once

#include <QString>

namespace korvane::texts {

inline const QString kAsyncLoadFailed = QStringLiteral("بارگذاری ناموفق بود");
inline const QString kAsyncRetry = QStringLiteral("تلاش دوباره");

}  // namespace korvane::texts
