/*
 * Checks the fonts bundled with the launcher once korvane::loadBundledFonts has registered them.
 * Both families must be known to the font database, and the text family must be the application
 * default. Each of nine weights must resolve to a face of its own, and faces first opened on a
 * worker thread must still draw. initTestCase loads the fonts once before every test, so all later
 * tests rely on that registration.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <memory>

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
        // Loading also sets the application's default font, so text that names no family gets the
        // text family.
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
            // Rows are named by the weight, e.g. "700", so a failure names the weight whose face
            // is wrong.
            QTest::addRow("%d", weight) << weight << style;
        }
    }

    void eachWeightHasItsOwnFace() {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QFont font(korvane::kTextFontFamily);
        font.setWeight(static_cast<QFont::Weight>(weight));
        // QFontInfo reports the face actually matched, not the one asked for: if weight 600 had no
        // face of its own, the style read back would not be SemiBold.
        QCOMPARE(QFontInfo(font).styleName(), style);
    }

    // The render thread opens faces of its own long after loading: the font data must outlive
    // the loading, for faces no thread has opened yet.
    void facesOpenedLaterOnAnotherThreadDraw_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("text");
        QTest::addRow("text") << korvane::kTextFontFamily << 800 << u"کروان"_s;
        QTest::addRow("icon") << korvane::kIconFontFamily << 400 << u"home"_s;
    }

    void facesOpenedLaterOnAnotherThreadDraw() {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(QString, text);
        QImage image(160, 80, QImage::Format_ARGB32_Premultiplied);
        // The lambda captures image, family, weight and text by reference; they stay alive because
        // the test waits for the thread before reading the image.
        std::unique_ptr<QThread> painter(QThread::create([&] {
            image.fill(Qt::white);
            QFont font(family);
            font.setWeight(static_cast<QFont::Weight>(weight));
            font.setPixelSize(48);
            QPainter painting(&image);
            painting.setFont(font);
            painting.setPen(Qt::black);
            painting.drawText(image.rect(), Qt::AlignCenter, text);
        }));
        painter->start();
        // Waits up to 10 s; the image is read only after the thread has finished drawing into it.
        QVERIFY(painter->wait(10000));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts dark pixels (grey below 128) on the white fill: more than 200 means
                // glyphs were really drawn, and on failure the message prints the count.
                inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
