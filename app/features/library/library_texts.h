/*
 * Persian strings for the library page, its consent card and its messages, each an inline const
 * QString so every translation unit shares one object built from a UTF-16 literal. Several are
 * halves meant to be joined around a value, so their leading and trailing spaces and punctuation
 * carry meaning.
 */
#pragma once

#include <QString>

namespace korvane::library_texts {

using namespace Qt::StringLiterals;

// Shown when a scan fails; the two clauses are joined by a Persian semicolon.
inline const QString kScanFailed =
    u"اسکن بازی‌ها ناموفق بود؛ دوباره تلاش کن"_s;

// The page.
inline const QString kFoundSuffix = u" بازی روی این کامپیوتر پیدا شد"_s;
// Two source lines make one literal; no separator is added between them.
inline const QString kHeaderIntro =
    u"بازی‌های نصب‌شده‌ی استیم و اپیک روی همین کامپیوتر"_s;
inline const QString kRescan = u"اسکن دوباره"_s;
// Ends in a single ellipsis character rather than three dots.
inline const QString kScanning = u"در حال اسکن…"_s;
inline const QString kAll = u"همه"_s;
inline const QString kSteam = u"استیم"_s;
inline const QString kEpic = u"اپیک"_s;
inline const QString kSearchLabel = u"جست‌وجو"_s;
inline const QString kSearchHint = u"نام بازی…"_s;
inline const QString kNoGamesTitle = u"بازی نصب‌شده‌ای پیدا نشد"_s;
// The words inside « » match kRescan, so renaming that button means changing this text too.
inline const QString kNoGamesText =
    u"استیم یا اپیک روی این کامپیوتر نصب نیست، یا هنوز بازی‌ای دانلود نکرده‌ای. بعد از نصب یک بازی «اسکن دوباره» را بزن."_s;
inline const QString kNoMatchTitle = u"بازی‌ای با این مشخصات نیست"_s;
inline const QString kNoMatchText = u"جست‌وجو یا فیلتر را تغییر بده."_s;
inline const QString kErrorFallback = u"خطایی رخ داد"_s;
inline const QString kRetry = u"تلاش دوباره"_s;
// Ends in a colon and a space, so a title can be appended directly.
inline const QString kPlayingPrefix = u"در حال بازی: "_s;
inline const QString kStopPlaying = u"پایان بازی"_s;
inline const QString kPersianPatch = u"فارسی‌ساز"_s;
inline const QString kRun = u"اجرا"_s;
inline const QString kRunning = u"در حال اجرا"_s;
inline const QString kGamePageTip = u"صفحه‌ی بازی در سایت"_s;
// The leading space lets this follow a number with no separator of its own, as does kGigabytes.
inline const QString kMegabytes = u" مگابایت"_s;
inline const QString kGigabytes = u" گیگابایت"_s;
// The « opened here is closed by kLaunchingSuffix, so a title must go between these two and the
// two must change together.
inline const QString kLaunchingPrefix = u"در حال اجرای «"_s;
inline const QString kLaunchingSuffix = u"»…"_s;
// The prefix ends with a space and kLaunchFailedSuffix begins with one, so the name placed between
// them needs no padding.
inline const QString kLaunchFailedPrefix = u"اجرای بازی ممکن نشد؛ مطمئن شو "_s;
inline const QString kLaunchFailedSuffix = u" نصب است"_s;

// The consent card.
inline const QString kConsentTitle = u"ساختن کتابخانه‌ی بازی‌ها"_s;
// Ends in a colon, introducing the consent points that follow it on the card.
inline const QString kConsentIntro =
    u"لانچر برای ساختن کتابخانه این کارها را می‌کند:"_s;
inline const QString kConsentFind =
    u"بازی‌های نصب‌شده‌ی استیم و اپیک را روی همین کامپیوتر پیدا می‌کند. فایل‌های بازی و اطلاعات شخصی‌ات خوانده یا فرستاده نمی‌شود."_s;
inline const QString kConsentReport =
    u"فقط نام/شناسه‌ی بازی‌ها و مشخصات کلی سیستم (پردازنده، رم، کارت گرافیک) برای حساب تو ثبت می‌شود."_s;
inline const QString kConsentVisible =
    u"فهرست بازی‌های نصب‌شده در پروفایل تو برای دیگران قابل‌دیدن است."_s;
inline const QString kConsentPlaying =
    u"وقتی بازی را از اینجا اجرا کنی، وضعیت «مشغول بازی» روی سایت نشان داده می‌شود."_s;
inline const QString kAgree = u"موافقم، اسکن کن"_s;

}  // namespace korvane::library_texts
