/*
 * Checks filterEdit against a table of edits. Each row gives the text before and after one edit,
 * the caret after it, a CharacterRule built from a digit-folding flag and an allowed-character
 * string, and a length limit, and expects a kept text and caret. The rows cover a five-digit code
 * field, a mobile-number field and a field with no rule. edits_data builds the table, and edits
 * runs filterEdit once per row and compares both fields of its result.
 */
#include <QTest>

#include "ui/input/input_filter.h"

using namespace Qt::StringLiterals;
using korvane::CharacterRule;
using korvane::filterEdit;

namespace {

// ASCII digits, Persian digits and "+", but no Arabic-Indic digits. With folding off, those are
// dropped rather than turned into ASCII.
const QString kPhoneCharacters = u"0123456789۰۱۲۳۴۵۶۷۸۹+"_s;

}  // namespace

class TestInputFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void edits_data() {
        QTest::addColumn<bool>("latinDigits");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("edited");
        // The caret position in the edited text, in characters, as the edit left it.
        QTest::addColumn<int>("cursor");
        // -1 means no limit, as the first free-field row shows.
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        // Where the caret must sit in the kept text once removed and cut characters before it are
        // taken away.
        QTest::addColumn<int>("expectedCursor");

        // The code field: digits folded to ASCII, everything else dropped, five at most.
        QTest::newRow("code: typed digit")
            << true << u"0123456789"_s << u"12"_s << u"123"_s << 3 << 5 << u"123"_s << 3;
        QTest::newRow("code: Persian digits")
            << true << u"0123456789"_s << u""_s << u"۱۲۳۴۵"_s << 5 << 5 << u"12345"_s << 5;
        QTest::newRow("code: Arabic-Indic digits")
            << true << u"0123456789"_s << u""_s << u"٠١٢"_s << 3 << 5 << u"012"_s << 3;
        // The dash and blank go first, giving 1234567 with the caret at 7. Cutting to five gives
        // 12345, and the caret is pulled to 5.
        QTest::newRow("code: mixed paste cleaned, then cut")
            << true << u"0123456789"_s << u""_s << u"12-34 567"_s << 9 << 5 << u"12345"_s << 5;
        QTest::newRow("code: letters dropped")
            << true << u"0123456789"_s << u"12"_s << u"12ab"_s << 4 << 5 << u"12"_s << 2;
        // A caret past the limit ends at the end of the kept text.
        QTest::newRow("code: sixth digit refused")
            << true << u"0123456789"_s << u"12345"_s << u"123456"_s << 6 << 5 << u"12345"_s << 5;
        // Only two of the four folded pasted digits fit after 123, so 45 is kept and the caret
        // stops at 5.
        QTest::newRow("code: paste after three digits cut")
            << true << u"0123456789"_s << u"123"_s << u"123۴۵۶۷"_s << 7 << 5 << u"12345"_s << 5;

        // The mobile-number field: ASCII and Persian digits and "+" kept as typed, 14 at most.
        QTest::newRow("phone: paste with blanks and dashes")
            << false << kPhoneCharacters << u""_s << u"+98 912-123 4567"_s << 16 << 14
            << u"+989121234567"_s << 13;
        QTest::newRow("phone: Persian digits kept")
            << false << kPhoneCharacters << u""_s << u"۰۹۱۲"_s << 4 << 14 << u"۰۹۱۲"_s << 4;
        // Arabic-Indic digits are not in the phone set and no folding is asked for, so the caret
        // falls back from 3 to 2.
        QTest::newRow("phone: Arabic-Indic digits dropped")
            << false << kPhoneCharacters << u"09"_s << u"09٣"_s << 3 << 14 << u"09"_s << 2;
        QTest::newRow("phone: fifteenth character refused")
            << false << kPhoneCharacters << u"09121234567890"_s << u"091212345678901"_s << 15 << 14
            << u"09121234567890"_s << 14;
        // The inserted 5 is refused even though it is not at the end. The caret lands where it
        // stood before that character was typed, at 5.
        QTest::newRow("phone: character typed in the middle of a full field refused")
            << false << kPhoneCharacters << u"09121234567890"_s << u"091215234567890"_s << 6 << 14
            << u"09121234567890"_s << 5;
        // When the whole old text is replaced, the paste itself is cut to the first 14 characters.
        QTest::newRow("phone: full field replaced by a long paste is cut")
            << false << kPhoneCharacters << u"09121234567890"_s << u"1111122222333334444"_s << 19
            << 14 << u"11111222223333"_s << 14;
        // Removing the x, which sits just before the caret, moves the caret from 3 to 2.
        QTest::newRow("phone: letter removed before the caret moves it back")
            << false << kPhoneCharacters << u"0912"_s << u"09x12"_s << 3 << 14 << u"0912"_s << 2;

        // A field without a rule or limit keeps every edit.
        QTest::newRow("free: no limit")
            << false << QString() << u"ab"_s << u"ab-۱٢ cd"_s << 8 << -1 << u"ab-۱٢ cd"_s << 8;
        QTest::newRow("free: limit only")
            << false << QString() << u""_s << u"abcdef"_s << 6 << 4 << u"abcd"_s << 4;
        // The selection cdef is replaced by six characters, but only four fit beside the kept ab
        // and gh. That gives ab1234gh with the caret after the inserted part, at 6.
        QTest::newRow("free: selection replaced by a long paste keeps the tail")
            << false << QString() << u"abcdefgh"_s << u"ab123456gh"_s << 8 << 8 << u"ab1234gh"_s
            << 6;
        // A text already over its limit may not grow: the insertion is undone and the caret
        // returns to 2.
        QTest::newRow("free: over the limit already, typing refused")
            << false << QString() << u"abcdef"_s << u"abXcdef"_s << 3 << 4 << u"abcdef"_s << 2;
        // A shorter text is kept even while still over the limit, so the field can be shortened
        // back under it.
        QTest::newRow("free: over the limit already, deleting kept")
            << false << QString() << u"abcdef"_s << u"abdef"_s << 2 << 4 << u"abdef"_s << 2;
    }

    void edits() {
        QFETCH(bool, latinDigits);
        QFETCH(QString, allowed);
        QFETCH(QString, previous);
        QFETCH(QString, edited);
        QFETCH(int, cursor);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        QFETCH(int, expectedCursor);

        // The rule is built from the flag and the set; a null set stands for no character rule.
        const auto result =
            filterEdit(previous, edited, cursor, CharacterRule{latinDigits, allowed}, maxLength);
        QCOMPARE(result.text, text);
        QCOMPARE(result.cursor, expectedCursor);
    }
};

QTEST_GUILESS_MAIN(TestInputFilter)
#include "tst_input_filter.moc"
