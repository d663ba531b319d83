/*
 * Checks OtpCode, a five-cell code field. edit takes the field's whole new text and returns the
 * digits it keeps. text() holds those digits in ASCII, and cells() shows one Persian digit per
 * cell. changed reports each new text, and completed reports a full code. activeIndex follows both
 * the digit count and setFocused.
 */
#include <QSignalSpy>
#include <QTest>

#include "ui/input/otp_code.h"

using namespace Qt::StringLiterals;
using korvane::OtpCode;

class TestOtpCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingReportsEachPrefixAndCompletesOnce() {
        OtpCode code;
        code.setFocused(true);
        QSignalSpy changed(&code, &OtpCode::changed);
        QSignalSpy completed(&code, &OtpCode::completed);

        QString input;
        // Each call is given the text the previous call returned plus one Persian digit, so every
        // edit starts from what was kept.
        for (const QChar digit : u"۱۲۳۴۵"_s) {
            input = code.edit(input + digit);
        }
        QCOMPARE(code.text(), u"12345"_s);
        // text() is folded to ASCII, but the cells display Persian digits.
        QCOMPARE(code.cells(), QStringList({u"۱"_s, u"۲"_s, u"۳"_s, u"۴"_s, u"۵"_s}));
        // One change per prefix, from 1 to 12345.
        QCOMPARE(changed.size(), 5);
        QCOMPARE(changed.at(0).at(0).toString(), u"1"_s);
        QCOMPARE(changed.at(3).at(0).toString(), u"1234"_s);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), u"12345"_s);

        // A sixth digit, a letter, or the same text again (a caret move) change nothing.
        QCOMPARE(code.edit(u"123456"_s), u"12345"_s);
        QCOMPARE(code.edit(u"12345a"_s), u"12345"_s);
        QCOMPARE(code.edit(u"12345"_s), u"12345"_s);
        QCOMPARE(changed.size(), 5);
        QCOMPARE(completed.size(), 1);
    }

    void deletingAndPasting() {
        OtpCode code;
        QSignalSpy changed(&code, &OtpCode::changed);
        QSignalSpy completed(&code, &OtpCode::completed);

        // The paste is cleaned and cut to five digits, so completion fires at once, without focus
        // being set.
        QCOMPARE(code.edit(u"12-34 567"_s), u"12345"_s);
        QCOMPARE(completed.size(), 1);
        // Deleting the last digit empties the fifth cell and reports the four-digit text.
        QCOMPARE(code.edit(u"1234"_s), u"1234"_s);
        QCOMPARE(code.cells(), QStringList({u"۱"_s, u"۲"_s, u"۳"_s, u"۴"_s, QString()}));
        QCOMPARE(changed.last().at(0).toString(), u"1234"_s);
        // Typing the last digit again completes again: the code is new.
        QCOMPARE(code.edit(u"12349"_s), u"12349"_s);
        QCOMPARE(completed.size(), 2);
        QCOMPARE(completed.last().at(0).toString(), u"12349"_s);
    }

    void activeCell_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("active");
        QTest::newRow("empty, focused") << u""_s << true << 0;
        QTest::newRow("three digits, focused") << u"123"_s << true << 3;
        // A full field keeps the last cell active rather than moving past it to 5.
        QTest::newRow("full, focused: the last cell") << u"12345"_s << true << 4;
        // Without focus no cell is active, whatever the count.
        QTest::newRow("three digits, unfocused") << u"123"_s << false << -1;
        QTest::newRow("empty, unfocused") << u""_s << false << -1;
    }

    void activeCell() {
        QFETCH(QString, text);
        QFETCH(bool, focused);
        QFETCH(int, active);
        OtpCode code;
        code.edit(text);
        code.setFocused(focused);
        QCOMPARE(code.activeIndex(), active);
    }

    void clearEmptiesEveryCell() {
        OtpCode code;
        code.setFocused(true);
        code.edit(u"123"_s);
        // The spies are made after the setup, so only the signals of clear() are counted.
        QSignalSpy changed(&code, &OtpCode::changed);
        QSignalSpy completed(&code, &OtpCode::completed);

        code.clear();
        QCOMPARE(code.text(), QString());
        QCOMPARE(code.cells(), QStringList(5, QString()));
        QCOMPARE(code.activeIndex(), 0);
        // Clearing keeps focus, so the first cell becomes active again.
        QCOMPARE(code.focused(), true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString());
        QCOMPARE(completed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOtpCode)
#include "tst_otp_code.moc"
