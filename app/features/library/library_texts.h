#pragma once

#include <QString>

namespace korvane::library_texts {

using namespace Qt::StringLiterals;

inline const QString kScanFailed =
    u"اسکن بازی‌ها ناموفق بود؛ دوباره تلاش کن"_s;
inline const QString kSessionEnded = u"نشست تو تمام شده؛ دوباره وارد شو"_s;

}  // namespace korvane::library_texts
