/*
 * Tests the C++ text helpers directly: digit conversion both ways, grouping of 64-bit integers in
 * Persian digits, relative-time phrases, tier gradient colours and score reason labels. Each
 * helper has a _data slot that lists rows of input and expected text, and a matching slot that
 * fetches one row and compares the helper's result with it. timeAgo is handed the current moment,
 * so its rows use a fixed UTC instant and do not depend on the clock.
 */
#include <QTest>

#include <limits>

#include "ui/text/text_helpers.h"

using namespace Qt::StringLiterals;

class TstTextHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void persianDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("persian");
        QTest::newRow("zero") << u"0"_s << u"۰"_s;
        QTest::newRow("version") << u"0.3.0"_s << u"۰.۳.۰"_s;
        QTest::newRow("negative") << u"-1289"_s << u"-۱۲۸۹"_s;
        QTest::newRow("all digits") << u"0123456789"_s << u"۰۱۲۳۴۵۶۷۸۹"_s;
        // Text with no Latin digits passes through unchanged, Persian letters included.
        QTest::newRow("no digits") << u"abc کوروان"_s << u"abc کوروان"_s;
        QTest::newRow("already persian") << u"۱۲"_s << u"۱۲"_s;
    }
    void persianDigits() {
        QFETCH(QString, text);
        QFETCH(QString, persian);
        QCOMPARE(korvane::toPersianDigits(text), persian);
    }

    void latinDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin");
        // Both Persian and Arabic-Indic digits map to ASCII; this row mixes two of each.
        QTest::newRow("mixed") << u"۰۹١٢abc"_s << u"0912abc"_s;
        QTest::newRow("every persian") << u"۰۱۲۳۴۵۶۷۸۹"_s << u"0123456789"_s;
        QTest::newRow("every arabic-indic") << u"٠١٢٣٤٥٦٧٨٩"_s << u"0123456789"_s;
        // Only digits are mapped: the Arabic thousands separator and all other characters stay.
        QTest::newRow("ascii and others kept") << u"12-34 ٬x"_s << u"12-34 ٬x"_s;
    }
    void latinDigits() {
        QFETCH(QString, text);
        QFETCH(QString, latin);
        QCOMPARE(korvane::toLatinDigits(text), latin);
    }

    void grouped_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << u"۰"_s;
        QTest::newRow("-5") << qint64(-5) << u"-۵"_s;
        QTest::newRow("999") << qint64(999) << u"۹۹۹"_s;
        // Digits are grouped in threes from the right with the Arabic thousands separator: 999 has
        // none, 1000 gets one.
        QTest::newRow("1000") << qint64(1000) << u"۱٬۰۰۰"_s;
        QTest::newRow("-1200") << qint64(-1200) << u"-۱٬۲۰۰"_s;
        QTest::newRow("100000") << qint64(100000) << u"۱۰۰٬۰۰۰"_s;
        QTest::newRow("1234567") << qint64(1234567) << u"۱٬۲۳۴٬۵۶۷"_s;
        // The most negative qint64 cannot be negated inside qint64, so this row checks that all
        // nineteen digits still come out.
        QTest::newRow("most negative")
            << std::numeric_limits<qint64>::min() << u"-۹٬۲۲۳٬۳۷۲٬۰۳۶٬۸۵۴٬۷۷۵٬۸۰۸"_s;
    }
    void grouped() {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(korvane::formatGrouped(n), text);
    }

    void timeAgo_data() {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        const qint64 minute = 60;
        const qint64 hour = 60 * minute;
        const qint64 day = 24 * hour;
        // Rows sit on each boundary: below 45 s reads as just now; from 45 s whole minutes are
        // counted rounding down, so 59 s gives zero minutes; then hours from 60 min, days from 24
        // h, and months of 30 days from 30 d, so 400 days gives 13 months.
        QTest::newRow("44 s") << qint64(44) << u"همین الان"_s;
        QTest::newRow("45 s") << qint64(45) << u"۰ دقیقه پیش"_s;
        QTest::newRow("59 s") << qint64(59) << u"۰ دقیقه پیش"_s;
        QTest::newRow("5 min") << 5 * minute << u"۵ دقیقه پیش"_s;
        QTest::newRow("59 min 59 s") << 60 * minute - 1 << u"۵۹ دقیقه پیش"_s;
        QTest::newRow("60 min") << hour << u"۱ ساعت پیش"_s;
        QTest::newRow("23 h 59 min") << day - minute << u"۲۳ ساعت پیش"_s;
        QTest::newRow("24 h") << day << u"۱ روز پیش"_s;
        QTest::newRow("29 d") << 29 * day << u"۲۹ روز پیش"_s;
        QTest::newRow("30 d") << 30 * day << u"۱ ماه پیش"_s;
        QTest::newRow("59 d") << 59 * day << u"۱ ماه پیش"_s;
        QTest::newRow("400 d") << 400 * day << u"۱۳ ماه پیش"_s;
        // A moment in the future also reads as just now.
        QTest::newRow("1 h ahead") << -hour << u"همین الان"_s;
    }
    void timeAgo() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC);
        QCOMPARE(korvane::timeAgo(now.addSecs(-secondsAgo), now), text);
        // The same instant in another zone reads the same.
        const QDateTime elsewhere = now.addSecs(-secondsAgo).toOffsetFromUtc(3 * 3600 + 1800);
        QCOMPARE(korvane::timeAgo(elsewhere, now), text);
    }
    // Both an absent optional and an invalid QDateTime give an empty string.
    void timeAgoOfNoMomentIsEmpty() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QCOMPARE(korvane::timeAgo(std::nullopt, now), QString());
        QCOMPARE(korvane::timeAgo(QDateTime(), now), QString());
    }

    void tierColors_data() {
        QTest::addColumn<std::optional<QString>>("tier");
        // Colours are compared as ARGB values, so alpha counts too.
        QTest::addColumn<QList<QRgb>>("colours");
        // The fallback pair passed in differs from every tier's colours, so a row that expects it
        // proves the fallback was taken.
        QTest::newRow("bronze") << std::optional(u"bronze"_s)
                                << QList<QRgb>{0xFFE8A06B, 0xFFA4561F};
        QTest::newRow("gold") << std::optional(u"gold"_s) << QList<QRgb>{0xFFFFE08A, 0xFFE0A21B};
        QTest::newRow("diamond") << std::optional(u"diamond"_s)
                                 << QList<QRgb>{0xFF8BE9FF, 0xFF8B7CFF};
        // The legendary gradient has five stops, and its first and last are the same colour.
        QTest::newRow("legendary")
            << std::optional(u"legendary"_s)
            << QList<QRgb>{0xFFFF5F8F, 0xFFFFC857, 0xFF5CE1E6, 0xFFB66BFF, 0xFFFF5F8F};
        // Tier lookup is case-sensitive: "Gold" gets the fallback pair.
        QTest::newRow("case matters")
            << std::optional(u"Gold"_s) << QList<QRgb>{0xFF010203, 0xFF040506};
        QTest::newRow("unknown") << std::optional(u"silver"_s)
                                 << QList<QRgb>{0xFF010203, 0xFF040506};
        QTest::newRow("none") << std::optional<QString>() << QList<QRgb>{0xFF010203, 0xFF040506};
    }
    void tierColors() {
        QFETCH(std::optional<QString>, tier);
        QFETCH(QList<QRgb>, colours);
        QList<QRgb> actual;
        for (const QColor& colour : korvane::tierColors(tier, QColor::fromRgba(0xFF010203),
                                                        QColor::fromRgba(0xFF040506))) {
            actual.append(colour.rgba());
        }
        QCOMPARE(actual, colours);
    }

    void reasonLabels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("daily_login") << u"daily_login"_s << u"حضور روزانه"_s;
        QTest::newRow("streak_bonus")
            << u"streak_bonus"_s << u"پاداش زنجیره‌ی حضور"_s;
        QTest::newRow("mission") << u"mission"_s << u"ماموریت"_s;
        // mission and mission_claim share one label.
        QTest::newRow("mission_claim") << u"mission_claim"_s << u"ماموریت"_s;
        QTest::newRow("profile_complete") << u"profile_complete"_s << u"تکمیل پروفایل"_s;
        QTest::newRow("referral") << u"referral"_s << u"دعوت دوست"_s;
        QTest::newRow("admin_award") << u"admin_award"_s << u"هدیه‌ی مدیریت"_s;
        QTest::newRow("merge_quest_level") << u"merge_quest_level"_s << u"تالار ستارگان (سطح)"_s;
        QTest::newRow("merge_quest_daily")
            << u"merge_quest_daily"_s << u"تالار ستارگان (هدف روزانه)"_s;
        QTest::newRow("game") << u"game"_s << u"بازی ادغام"_s;
        QTest::newRow("purchase") << u"purchase"_s << u"خرید"_s;
        QTest::newRow("reward_redeem") << u"reward_redeem"_s << u"استفاده از جایزه"_s;
        // An unknown key comes back with its underscores turned into spaces; one without
        // underscores is unchanged.
        QTest::newRow("unknown") << u"weekly_bonus"_s << u"weekly bonus"_s;
        QTest::newRow("unknown without underscore") << u"x"_s << u"x"_s;
    }
    void reasonLabels() {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(korvane::scoreReasonLabel(key), label);
    }
};

QTEST_GUILESS_MAIN(TstTextHelpers)
#include "tst_text_helpers.moc"
