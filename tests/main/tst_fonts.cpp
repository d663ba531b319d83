#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "main/fonts.h"

using namespace Qt::StringLiterals;

class FontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { korvane::loadBundledFonts(QStringLiteral(KORVANE_DATA_DIR)); }

    void bothFamiliesAreThere() {
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(korvane::kTextFontFamily));
        QVERIFY(families.contains(korvane::kIconFontFamily));
        QCOMPARE(QGuiApplication::font().family(), korvane::kTextFontFamily);
    }

    // Every weight of the scale has a face of its own, not an emboldened neighbour.
    void eachWeightHasItsOwnFace_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        const QList<std::pair<int, QString>> faces{
            {100, u"Thin"_s},    {200, u"ExtraLight"_s}, {300, u"Light"_s},
            {400, u"Regular"_s}, {500, u"Medium"_s},     {600, u"SemiBold"_s},
            {700, u"Bold"_s},    {800, u"ExtraBold"_s},  {900, u"Black"_s}};
        for (const auto& [weight, style] : faces) {
            QTest::addRow("%d", weight) << weight << style;
        }
    }

    void eachWeightHasItsOwnFace() {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QFont font(korvane::kTextFontFamily);
        font.setWeight(static_cast<QFont::Weight>(weight));
        QCOMPARE(QFontInfo(font).styleName(), style);
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
