/*
 * Turns numbers, times, tier ids and reason keys into the Persian text and colours the UI shows.
 * Each numeric result is first built with ASCII digits and then passed through toPersianDigits,
 * which maps each 0–9 by its offset from the Persian zero, so formatGrouped and timeAgo share one
 * conversion. toLatinDigits reverses it and also accepts Arabic-Indic digits. The reason table and
 * the tier colour lists are function-local statics, built once on first use.
 */
#include "text_helpers.h"

#include <QHash>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// Each zero starts a run of ten consecutive code points, so digit d is the zero plus d.
constexpr char16_t kPersianZero = u'\u06F0';
constexpr char16_t kArabicIndicZero = u'\u0660';
constexpr char16_t kThousandsSeparator = u'\u066C';

// Phrases for timeAgo: the first stands alone, and the others are appended to a Persian-digit
// count, which is why they start with a space.
const QString kJustNow = u"همین الان"_s;
const QString kMinutesAgo = u" دقیقه پیش"_s;
const QString kHoursAgo = u" ساعت پیش"_s;
const QString kDaysAgo = u" روز پیش"_s;
const QString kMonthsAgo = u" ماه پیش"_s;

// Keys are the reason codes exactly as given; mission and mission_claim share one label.
const QHash<QString, QString>& reasonLabels() {
    static const QHash<QString, QString> labels{
        {u"daily_login"_s, u"حضور روزانه"_s},
        {u"streak_bonus"_s, u"پاداش زنجیره‌ی حضور"_s},
        {u"mission"_s, u"ماموریت"_s},
        {u"mission_claim"_s, u"ماموریت"_s},
        {u"profile_complete"_s, u"تکمیل پروفایل"_s},
        {u"referral"_s, u"دعوت دوست"_s},
        {u"admin_award"_s, u"هدیه‌ی مدیریت"_s},
        {u"merge_quest_level"_s, u"تالار ستارگان (سطح)"_s},
        {u"merge_quest_daily"_s, u"تالار ستارگان (هدف روزانه)"_s},
        {u"game"_s, u"بازی ادغام"_s},
        {u"purchase"_s, u"خرید"_s},
        {u"reward_redeem"_s, u"استفاده از جایزه"_s},
    };
    return labels;
}

}  // namespace

QString toPersianDigits(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        if (c >= u'0' && c <= u'9') {
            // '7' becomes kPersianZero + 7. Every character that is not an ASCII digit is left as
            // it is.
            c = QChar(static_cast<char16_t>(kPersianZero + (c.unicode() - u'0')));
        }
    }
    return result;
}

QString toPersianDigits(qint64 value) {
    return toPersianDigits(QString::number(value));
}

QString toLatinDigits(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        const char16_t code = c.unicode();
        // Only these two digit runs are mapped. The Arabic thousands separator and any other
        // character pass through unchanged.
        if (code >= kPersianZero && code <= kPersianZero + 9) {
            c = QChar(static_cast<char16_t>(u'0' + (code - kPersianZero)));
        } else if (code >= kArabicIndicZero && code <= kArabicIndicZero + 9) {
            c = QChar(static_cast<char16_t>(u'0' + (code - kArabicIndicZero)));
        }
    }
    return result;
}

QString formatGrouped(qint64 n) {
    // The magnitude as unsigned: the most negative number has no positive counterpart.
    const quint64 magnitude = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    const QString digits = QString::number(magnitude);
    const qsizetype length = digits.size();
    QString grouped;
    // The capacity covers the digits, at most one separator per three digits, and the sign.
    grouped.reserve(length + length / 3 + 1);
    if (n < 0) {
        grouped.append(u'-');
    }
    for (qsizetype i = 0; i < length; ++i) {
        // For -1234567 the digits are "1234567" (length 7), so a separator goes before i=1 and
        // i=4, giving "-1٬234٬567" before the digits are converted.
        if (i > 0 && (length - i) % 3 == 0) {
            grouped.append(QChar(kThousandsSeparator));
        }
        grouped.append(digits[i]);
    }
    return toPersianDigits(grouped);
}

QString timeAgo(const std::optional<QDateTime>& moment, const QDateTime& now) {
    // Both nullopt and an invalid date give an empty string.
    if (!moment || !moment->isValid()) {
        return {};
    }
    const qint64 seconds = moment->secsTo(now);
    // A moment later than now gives a negative count, which also lands here.
    if (seconds < 45) {
        return kJustNow;
    }
    const qint64 minutes = seconds / 60;
    if (minutes < 60) {
        return toPersianDigits(minutes) + kMinutesAgo;
    }
    const qint64 hours = minutes / 60;
    if (hours < 24) {
        return toPersianDigits(hours) + kHoursAgo;
    }
    const qint64 days = hours / 24;
    if (days < 30) {
        return toPersianDigits(days) + kDaysAgo;
    }
    // 65 days gives 65/30 = 2 months. The division truncates and has no upper limit.
    return toPersianDigits(days / 30) + kMonthsAgo;
}

QList<QColor> tierColors(const std::optional<QString>& tierId, const QColor& a, const QColor& b) {
    static const QList<QColor> bronze{QColor::fromRgba(0xFFE8A06B), QColor::fromRgba(0xFFA4561F)};
    static const QList<QColor> gold{QColor::fromRgba(0xFFFFE08A), QColor::fromRgba(0xFFE0A21B)};
    static const QList<QColor> diamond{QColor::fromRgba(0xFF8BE9FF), QColor::fromRgba(0xFF8B7CFF)};
    // The legendary list starts and ends with the same colour.
    static const QList<QColor> legendary{QColor::fromRgba(0xFFFF5F8F), QColor::fromRgba(0xFFFFC857),
                                         QColor::fromRgba(0xFF5CE1E6), QColor::fromRgba(0xFFB66BFF),
                                         QColor::fromRgba(0xFFFF5F8F)};
    // Comparing an empty optional with a string is false, so null falls through to {a, b}.
    if (tierId == u"bronze"_s) {
        return bronze;
    }
    if (tierId == u"gold"_s) {
        return gold;
    }
    if (tierId == u"diamond"_s) {
        return diamond;
    }
    if (tierId == u"legendary"_s) {
        return legendary;
    }
    return {a, b};
}

QString scoreReasonLabel(const QString& key) {
    const auto found = reasonLabels().constFind(key);
    if (found != reasonLabels().constEnd()) {
        return *found;
    }
    QString spaced = key;
    // Works on a copy, so "foo_bar" becomes "foo bar" and the key stays untouched.
    return spaced.replace(u'_', u' ');
}

}  // namespace korvane
