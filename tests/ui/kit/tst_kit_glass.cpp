#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

#include "qml_fixture.h"
#include "ui/buttons/steam_mark.h"

using namespace Qt::StringLiterals;

namespace {

// The spread of grey levels along the middle row of `item` in `shot`, away from its edges.
int spreadAlongMiddle(const QImage& shot, const QmlFixture& fixture, QQuickItem* item) {
    const int y = fixture.at(item).y();
    const int from = fixture.at(item, {30, 0}).x();
    const int to = fixture.at(item, {item->width() - 30, 0}).x();
    int low = 255;
    int high = 0;
    for (int x = from; x <= to; ++x) {
        const int grey = qGray(shot.pixel(x, y));
        low = std::min(low, grey);
        high = std::max(high, grey);
    }
    return high - low;
}

}  // namespace

class TestKitGlass : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outerShadowLeavesTheBoxUntouched() {
        QmlFixture fixture(
            "OuterShadow { objectName: \"box\"; x: 100; y: 40; width: 240; height: 120; radius: "
            "20; shadows: [{ color: \"black\", offsetY: 24, blur: 20 }, { color: \"red\", blur: "
            "40, spread: 30 }] }");
        QVERIFY(fixture.ready());
        QQuickItem* box = fixture.item("box");
        const QImage shot = fixture.window().grabWindow();

        // Inside the rounded rectangle, also next to its corners: the window's white.
        for (const QPointF inside :
             {QPointF(120, 60), QPointF(20, 114), QPointF(6, 20), QPointF(234, 100)}) {
            QCOMPARE(QColor(shot.pixel(fixture.at(box, inside))), QColor(Qt::white));
        }
        // Outside, below the box: the shadows.
        const QColor below(shot.pixel(fixture.at(box, {120, 130})));
        QVERIFY2(below.green() < 200, qPrintable(below.name()));
        // Beside the rounded corner, outside the box: the spread glow.
        QVERIFY(QColor(shot.pixel(fixture.at(box, {2, 2}))).red() >
                QColor(shot.pixel(fixture.at(box, {2, 2}))).green());
    }

    // Each shadow is drawn once into a texture; those must still stack in list order.
    void laterShadowsArePaintedOverEarlierOnes() {
        QmlFixture fixture(
            "OuterShadow { objectName: \"box\"; x: 100; y: 40; width: 240; height: 120; radius: "
            "20; shadows: [{ color: \"red\", spread: 12 }, { color: \"blue\", spread: 12 }, "
            "{ color: \"lime\", offsetY: 30 }] }");
        QVERIFY(fixture.ready());
        QQuickItem* box = fixture.item("box");
        const QImage shot = fixture.window().grabWindow();

        QCOMPARE(QColor(shot.pixel(fixture.at(box, {120, -6}))), QColor(Qt::blue));
        QCOMPARE(QColor(shot.pixel(fixture.at(box, {120, 126}))), QColor(Qt::green));
    }

    // A shadow painted once on the CPU, small, and scaled up must look as the shader that draws
    // it per pixel: the same colour, offset, spread and fall-off, at every size it is kept at.
    void cachedShadowsLookAsTheClosedForm_data() {
        QTest::addColumn<QByteArray>("shadow");
        QTest::newRow("quarter size, moved down")
            << QByteArray("{ \"color\": \"#B0203080\", \"offsetY\": 24, \"blur\": 50 }");
        QTest::newRow("quarter size, shrunk")
            << QByteArray("{ \"color\": \"#C0E02040\", \"blur\": 40, \"spread\": -4 }");
        QTest::newRow("half size")
            << QByteArray("{ \"color\": \"black\", \"offsetX\": -6, \"blur\": 12 }");
        QTest::newRow("sharp, grown") << QByteArray("{ \"color\": \"#8000A000\", \"spread\": 10 }");
    }
    void cachedShadowsLookAsTheClosedForm() {
        QFETCH(QByteArray, shadow);
        QmlFixture fixture(
            "Item { id: scene; anchors.fill: parent; readonly property var shadow: " + shadow +
            "\n"
            "  Item { objectName: \"drawn\"; x: 30; y: 70; width: 160; height: 80\n"
            "    BoxShadow { radius: 22; outsideOnly: true; color: scene.shadow.color; "
            "offsetX: scene.shadow.offsetX || 0; offsetY: scene.shadow.offsetY || 0; blur: "
            "scene.shadow.blur || 0; spread: scene.shadow.spread || 0 } }\n"
            "  Item { objectName: \"cached\"; x: 330; y: 70; width: 160; height: 80\n"
            "    CachedShadows { anchors.fill: parent; radius: 22; outsideOnly: true; shadows: "
            "[scene.shadow] } } }");
        QVERIFY(fixture.ready());
        QQuickItem* drawn = fixture.item("drawn");
        QQuickItem* cached = fixture.item("cached");
        const QImage shot = fixture.window().grabWindow();

        int worst = 0;
        for (double y = -60; y <= 140; y += 4) {
            for (double x = -60; x <= 220; x += 4) {
                const QColor a = shot.pixelColor(fixture.at(drawn, {x, y}));
                const QColor b = shot.pixelColor(fixture.at(cached, {x, y}));
                worst = std::max({worst, std::abs(a.red() - b.red()),
                                  std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            }
        }
        QVERIFY2(worst <= 3, qPrintable(u"differs by up to %1 levels"_s.arg(worst)));
    }

    // A panel takes its one child's size plus the padding and lays its children out inside
    // the padding; a filling child fills a larger panel. Presses on it stay with it.
    void panelLaysOutItsContentInsideThePadding_data() {
        QTest::addColumn<QByteArray>("padding");
        QTest::addColumn<QRectF>("area");
        QTest::newRow("even") << QByteArray("padding: 16") << QRectF(16, 16, 120, 40);
        QTest::newRow("per side") << QByteArray(
                                         "padding: 30; leftPadding: 18; rightPadding: 10; "
                                         "topPadding: 12; bottomPadding: 6")
                                  << QRectF(18, 12, 120, 40);
    }

    void panelLaysOutItsContentInsideThePadding() {
        QFETCH(QByteArray, padding);
        QFETCH(QRectF, area);
        QmlFixture fixture(
            "Item { anchors.fill: parent\n"
            "  MouseArea { objectName: \"beneath\"; property int presses: 0; "
            "anchors.fill: parent; onPressed: presses++ }\n"
            "  GlassPanel { objectName: \"sized\"; solid: true; " +
            padding +
            "\n"
            "    Item { objectName: \"child\"; implicitWidth: 120; "
            "implicitHeight: 40 } }\n"
            "  GlassPanel { objectName: \"large\"; x: 200; width: 300; height: 150; "
            "solid: true; " +
            padding +
            "\n"
            "    Item { objectName: \"filling\"; anchors.fill: parent } } }");
        QVERIFY(fixture.ready());
        QQuickItem* sized = fixture.item("sized");
        QQuickItem* child = fixture.item("child");
        const qreal left = area.x();
        const qreal top = area.y();
        QCOMPARE(child->mapRectToItem(sized, QRectF(0, 0, 1, 1)).topLeft(), QPointF(left, top));
        const qreal right = sized->width() - left - area.width();
        const qreal bottom = sized->height() - top - area.height();
        QVERIFY(right > 0 && bottom > 0);
        QCOMPARE(sized->implicitWidth(), left + area.width() + right);
        QCOMPARE(sized->implicitHeight(), top + area.height() + bottom);

        QQuickItem* large = fixture.item("large");
        QQuickItem* filling = fixture.item("filling");
        QCOMPARE(filling->mapRectToItem(large, QRectF(0, 0, filling->width(), filling->height())),
                 QRectF(left, top, 300 - left - right, 150 - top - bottom));
        QCOMPARE(large->property("availableWidth").toReal(), 300 - left - right);

        QQuickItem* beneath = fixture.item("beneath");
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(large));
        QCOMPARE(beneath->property("presses").toInt(), 0);
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(large, {-100, 200}));
        QCOMPARE(beneath->property("presses").toInt(), 1);
    }

    // The frosted panel blurs the launcher's backdrop without being told.
    void onlyAPanelThatIsNotSolidBlursWhatLiesBehind() {
        QmlFixture fixture(
            "Item { anchors.fill: parent\n"
            "  Item { id: stripes; anchors.fill: parent\n"
            "    Rectangle { anchors.fill: parent; color: \"white\" }\n"
            "    Repeater { model: 28; Rectangle { required property int index; x: index * 20; "
            "width: 10; height: parent.height; color: \"black\" } } }\n"
            "  Component.onCompleted: GlassBackdrop.item = stripes\n"
            "  GlassPanel { objectName: \"frosted\"; x: 20; y: 40; width: 240; height: 160; "
            "radius: 24 }\n"
            "  GlassPanel { objectName: \"solid\"; x: 300; y: 40; width: 240; height: 160; "
            "radius: 24; solid: true; backdrop: stripes } }");
        QVERIFY(fixture.ready());
        QTest::qWait(100);
        const QImage shot = fixture.window().grabWindow();

        const int frosted = spreadAlongMiddle(shot, fixture, fixture.item("frosted"));
        const int solid = spreadAlongMiddle(shot, fixture, fixture.item("solid"));
        QVERIFY2(frosted < 40, qPrintable(u"frosted spread %1"_s.arg(frosted)));
        QVERIFY2(solid > 120, qPrintable(u"solid spread %1"_s.arg(solid)));
        // Outside the rounded corner the blur does not show: both panels leave the same pixel
        // (the stripes repeat every 20 px, the panels stand 280 px apart).
        QCOMPARE(QColor(shot.pixel(fixture.at(fixture.item("frosted"), {3, 3}))),
                 QColor(shot.pixel(fixture.at(fixture.item("solid"), {3, 3}))));
    }

    // The arm is drawn over the knob's hole: the hole shows only where the arm leaves it.
    void steamMarkScalesWithItsSize() {
        for (const int size : {46, 92}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            korvane::paintSteamMark(painter, size, QColor(0xC7, 0xD5, 0xE0));
            painter.end();
            const auto at = [&](double x, double y) {
                return QColor::fromRgba(image.pixel(int(x * size), int(y * size)));
            };
            QCOMPARE(at(0.67, 0.315), QColor(0x1B, 0x28, 0x38));  // the hole, above the arm
            QCOMPARE(at(0.67, 0.38), QColor(0xC7, 0xD5, 0xE0));   // the arm's end on it
            QCOMPARE(at(0.5, 0.045), QColor(0xC7, 0xD5, 0xE0));   // the ring
            QCOMPARE(at(0.5, 0.12).alpha(), 0);                   // inside the ring
        }
    }
};

QTEST_MAIN(TestKitGlass)
#include "tst_kit_glass.moc"
