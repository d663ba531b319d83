/*
 * Fixed user-facing failure sentences that the API code puts into ApiException, plus the separator
 * platformMessage places between the items of a message list.
 */
#pragma once

#include <QString>

namespace korvane::api_texts {

using namespace Qt::StringLiterals;

inline const QString kTooManyRequests =
    u"درخواست‌ها زیاد بود؛ چند لحظه صبر کن و دوباره تلاش کن"_s;
inline const QString kGenericFailure = u"خطایی رخ داد؛ دوباره تلاش کن"_s;
inline const QString kNoAnswer = u"پاسخی از سرور نیامد؛ اینترنتت را بررسی کن و دوباره تلاش کن"_s;
inline const QString kNoConnection = u"اتصال به سرور برقرار نشد؛ اینترنتت را بررسی کن"_s;
inline const QString kUploadTimedOut = u"آپلود طول کشید؛ دوباره تلاش کن"_s;
inline const QString kUploadFailed = u"آپلود ناموفق بود"_s;
inline const QString kMessageSeparator = u"، "_s;

}  // namespace korvane::api_texts
