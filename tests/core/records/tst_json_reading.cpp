/*
 * Tests the json_reading helpers that turn loosely typed nlohmann::json values into Qt and integer
 * types with fallbacks: asInt, nonEmptyString, asBool, parseLocalDate, jsonMapList, objectAt and
 * field. Most tests are data driven. Each parses a JSON literal, reads it with one helper and
 * compares the result or its absence with the expected row. asInt is called with -1 as the
 * fallback so that fallbacks stand out from real values.
 */
#include <QTest>

#include "core/api/json_reading.h"

#include <limits>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

// A minimal record with a static fromJson, the shape jsonMapList needs. A missing name gives an
// empty string.
struct Named {
    QString name;
    static Named fromJson(const json& object) {
        return {QString::fromStdString(object.value("name", std::string()))};
    }
};

}  // namespace

class TestJsonReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // JSON numbers are truncated toward zero: 12.9 gives 12 and -3.7 gives -3. Text is accepted
    // only as a whole integer with an optional sign. Blanks, decimals, a lone sign or empty text
    // fall back. null, bool, object and array also fall back.
    void asInt_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole number") << QByteArray("42") << qint64(42);
        QTest::newRow("real truncated") << QByteArray("12.9") << qint64(12);
        QTest::newRow("negative real toward zero") << QByteArray("-3.7") << qint64(-3);
        QTest::newRow("integer text") << QByteArray(R"("12")") << qint64(12);
        QTest::newRow("signed texts") << QByteArray(R"("-12")") << qint64(-12);
        QTest::newRow("plus sign") << QByteArray(R"("+7")") << qint64(7);
        QTest::newRow("real text") << QByteArray(R"("12.5")") << qint64(-1);
        QTest::newRow("word") << QByteArray(R"("abc")") << qint64(-1);
        QTest::newRow("blank around") << QByteArray(R"(" 12")") << qint64(-1);
        QTest::newRow("sign only") << QByteArray(R"("-")") << qint64(-1);
        QTest::newRow("empty text") << QByteArray(R"("")") << qint64(-1);
        // Text out of range falls back, while a numeric value out of range clamps to the qint64
        // maximum, as the 1e300 and unsigned rows show.
        QTest::newRow("text too large") << QByteArray(R"("99999999999999999999")") << qint64(-1);
        // The full negative range is accepted from text, down to the qint64 minimum.
        QTest::newRow("lowest text")
            << QByteArray(R"("-9223372036854775808")") << std::numeric_limits<qint64>::min();
        QTest::newRow("huge real clamps")
            << QByteArray("1e300") << std::numeric_limits<qint64>::max();
        QTest::newRow("huge unsigned clamps")
            << QByteArray("18446744073709551615") << std::numeric_limits<qint64>::max();
        QTest::newRow("null") << QByteArray("null") << qint64(-1);
        QTest::newRow("bool") << QByteArray("true") << qint64(-1);
        QTest::newRow("object") << QByteArray("{}") << qint64(-1);
        QTest::newRow("list") << QByteArray("[1]") << qint64(-1);
    }
    void asInt() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, expected);
        QCOMPARE(korvane::asInt(json::parse(value.toStdString()), -1), expected);
    }

    // Without an explicit fallback, asInt returns 0.
    void asIntDefaultFallbackIsZero() { QCOMPARE(korvane::asInt(json()), 0); }

    // Only a JSON string of length above zero is present. A blank string is kept as is, not
    // trimmed.
    void nonEmptyString_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("present");
        QTest::newRow("text") << QByteArray(R"("علی")") << u"علی"_s << true;
        QTest::newRow("blank kept") << QByteArray(R"(" ")") << u" "_s << true;
        QTest::newRow("empty") << QByteArray(R"("")") << QString() << false;
        QTest::newRow("number") << QByteArray("5") << QString() << false;
        QTest::newRow("null") << QByteArray("null") << QString() << false;
        QTest::newRow("list") << QByteArray(R"(["a"])") << QString() << false;
    }
    void nonEmptyString() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        QFETCH(bool, present);
        const auto read = korvane::nonEmptyString(json::parse(value.toStdString()));
        QCOMPARE(read.has_value(), present);
        QCOMPARE(read.value_or(QString()), expected);
    }

    // Only a JSON true reads as true. The text "true" and the number 1 both give false.
    void asBool_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("text true") << QByteArray(R"("true")") << false;
        QTest::newRow("one") << QByteArray("1") << false;
        QTest::newRow("null") << QByteArray("null") << false;
    }
    void asBool() {
        QFETCH(QByteArray, value);
        QFETCH(bool, expected);
        QCOMPARE(korvane::asBool(json::parse(value.toStdString())), expected);
    }

    // A bare date becomes local midnight, and a time without a zone is taken as local. A Z or an
    // offset is converted: 10:00+03:30 is 06:30 UTC. The result is always expressed in local time,
    // and QDateTime equality compares instants, so it matches the UTC value.
    void parseLocalDate_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime none;
        QTest::newRow("date") << QByteArray(R"("2024-03-01")")
                              << QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        QTest::newRow("local date-time")
            << QByteArray(R"("2024-03-01T10:00:00")") << QDateTime(QDate(2024, 3, 1), QTime(10, 0));
        QTest::newRow("utc") << QByteArray(R"("2024-03-01T10:00:00.250Z")")
                             << QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 250), Qt::UTC);
        QTest::newRow("offset") << QByteArray(R"("2024-03-01T10:00:00+03:30")")
                                << QDateTime(QDate(2024, 3, 1), QTime(6, 30), Qt::UTC);
        QTest::newRow("garbage") << QByteArray(R"("garbage")") << none;
        // Impossible dates, numbers such as epoch seconds, and null all give no value.
        QTest::newRow("impossible month") << QByteArray(R"("2024-13-01")") << none;
        QTest::newRow("number") << QByteArray("1709280000") << none;
        QTest::newRow("null") << QByteArray("null") << none;
    }
    void parseLocalDate() {
        QFETCH(QByteArray, value);
        QFETCH(QDateTime, expected);
        const auto read = korvane::parseLocalDate(json::parse(value.toStdString()));
        QCOMPARE(read.has_value(), expected.isValid());
        if (read) {
            QCOMPARE(read->timeSpec(), Qt::LocalTime);
            QCOMPARE(*read, expected);
        }
    }

    // Only object elements of an array are mapped, in order. Anything that is not an array, even a
    // single object, gives an empty list.
    void jsonMapListKeepsOnlyObjects() {
        const auto read = korvane::jsonMapList<Named>(
            json::parse(R"([{"name":"a"}, 5, null, "b", [], {"name":"c"}])"));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].name, u"a"_s);
        QCOMPARE(read[1].name, u"c"_s);
        QVERIFY(korvane::jsonMapList<Named>(json::parse(R"({"name":"a"})")).isEmpty());
        QVERIFY(korvane::jsonMapList<Named>(json()).isEmpty());
    }

    // objectAt returns the member only when it is an object, and otherwise an empty object. field
    // on a non-object gives null.
    void objectRuleTreatsNonObjectsAsEmpty() {
        const auto object = json::parse(R"({"a":{"k":1},"b":[1],"c":"x"})");
        QVERIFY(korvane::objectAt(object, "a") == json::parse(R"({"k":1})"));
        QVERIFY(korvane::objectAt(object, "b") == json::object());
        QVERIFY(korvane::objectAt(object, "c") == json::object());
        QVERIFY(korvane::objectAt(object, "missing") == json::object());
        QVERIFY(korvane::field(json::array(), "a").is_null());
    }
};

QTEST_GUILESS_MAIN(TestJsonReading)
#include "tst_json_reading.moc"
