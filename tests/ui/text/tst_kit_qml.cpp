/*
 * Calls the Kit helpers from inside QML and checks the text of what they return, so numbers,
 * strings, dates, null and undefined are tested as the QML engine passes them. Each row builds a
 * throwaway QtObject whose `result` property is bound to the expression, reads that property back
 * as a variant and compares its string form. initTestCase must run before any row: it links the
 * module so its types are registered and adds the resource import path where Korvane.App is found.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

#include "ui/text/kit_helpers.h"

using namespace Qt::StringLiterals;

// The helpers as QML calls them: JavaScript numbers, dates, null and undefined arrive as
// variants.
class TstKitQml : public QObject {
    Q_OBJECT

    QQmlEngine engine_;

    // The expression is spliced into the QML source as text, so a bad expression makes create()
    // return null; the error is logged and an invalid variant comes back, whose string form is
    // empty.
    QVariant evaluate(const QString& expression) {
        QQmlComponent component(&engine_);
        component.setData((u"import QtQml\nimport Korvane.App\nQtObject { property var result: "_s +
                           expression + u" }"_s)
                              .toUtf8(),
                          QUrl(u"qrc:/tst_kit_qml/Probe.qml"_s));
        // The probe is deleted on return, after its `result` has been copied out as a variant.
        const std::unique_ptr<QObject> probe(component.create());
        if (!probe) {
            qWarning() << component.errorString();
            return {};
        }
        return probe->property("result");
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(korvane::Kit::staticMetaObject.className() != nullptr);
        engine_.addImportPath(u"qrc:/qt/qml"_s);
    }

    void calls_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << u"Kit.toPersianDigits(1403)"_s << u"۱۴۰۳"_s;
        QTest::newRow("fraction") << u"Kit.toPersianDigits(2.5)"_s << u"۲.۵"_s;
        QTest::newRow("negative") << u"Kit.toPersianDigits(-7)"_s << u"-۷"_s;
        QTest::newRow("text") << u"Kit.toPersianDigits('v0.3.0')"_s << u"v۰.۳.۰"_s;
        QTest::newRow("latin") << u"Kit.toLatinDigits('۱٢3')"_s << u"123"_s;
        QTest::newRow("grouped") << u"Kit.formatGrouped(1234567)"_s << u"۱٬۲۳۴٬۵۶۷"_s;
        // 61 seconds back is one whole minute, so the phrase carries the digit one.
        QTest::newRow("a minute ago")
            << u"Kit.timeAgo(new Date(Date.now() - 61000))"_s << u"۱ دقیقه پیش"_s;
        QTest::newRow("no moment") << u"Kit.timeAgo(null)"_s << u""_s;
        // A string is not a Date, so it yields empty text just as null does.
        QTest::newRow("not a date") << u"Kit.timeAgo('2024-01-01')"_s << u""_s;
        QTest::newRow("label") << u"Kit.scoreReasonLabel('weekly_bonus')"_s << u"weekly bonus"_s;
        // Index 1 is the second stop of the gold gradient, the same value tst_text_helpers expects
        // for gold.
        QTest::newRow("tier") << u"Kit.tierColors('gold', 'red', 'blue')[1].toString()"_s
                              << u"#e0a21b"_s;
        // With no tier the two given colours come back, so the list has length 2 and index 1 is
        // 'blue'.
        QTest::newRow("no tier") << u"Kit.tierColors(undefined, 'red', 'blue').length"_s << u"2"_s;
        QTest::newRow("null tier")
            << u"Kit.tierColors(null, 'red', 'blue')[1].toString()"_s << u"#0000ff"_s;
    }

    void calls() {
        QFETCH(QString, expression);
        QFETCH(QString, text);
        QCOMPARE(evaluate(expression).toString(), text);
    }
};

QTEST_GUILESS_MAIN(TstKitQml)
#include "tst_kit_qml.moc"
