#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "qml_fixture.h"
#include "ui/buttons/steam_mark.h"

using namespace Qt::StringLiterals;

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

    // The frosted panel shows the backdrop's field, as it stands behind the panel, without being
    // told, and not what the window draws over the field (the backdrop's dots and particles);
    // made solid, it shows the window through its translucent face instead. Nothing of the field
    // shows beyond the rounded corner either way. The field is a ramp of grey, drawn from a
    // quarter-size texture as the backdrop draws its own, under a grid of black dots.
    void frostedPanelShowsTheFieldBehindIt_data() {
        QTest::addColumn<QByteArray>("orientation");
        QTest::addColumn<QByteArray>("ramp");
        QTest::addColumn<QRectF>("panel");
        QTest::addColumn<QList<QPointF>>("points");  // between dots
        QTest::addColumn<QPointF>("outside");        // where the same grey shows beside the panel
        QTest::addColumn<QPointF>("dot");
        QTest::newRow("across") << QByteArray("Horizontal")
                                << QByteArray(
                                       "0.4; color: \"black\" } "
                                       "GradientStop { position: 0.6")
                                << QRectF(170, 80, 350, 160)
                                << QList<QPointF>{{255, 160}, {275, 160}, {295, 160}}
                                << QPointF(0, -140) << QPointF(247, 167);
        QTest::newRow("down") << QByteArray("Vertical")
                              << QByteArray(
                                     "0.25; color: \"black\" } "
                                     "GradientStop { position: 0.75")
                              << QRectF(80, 30, 400, 230)
                              << QList<QPointF>{{280, 115}, {280, 135}, {280, 155}}
                              << QPointF(-260, 0) << QPointF(287, 127);
    }
    void frostedPanelShowsTheFieldBehindIt() {
        QFETCH(QByteArray, orientation);
        QFETCH(QByteArray, ramp);
        QFETCH(QRectF, panel);
        QFETCH(QList<QPointF>, points);
        QFETCH(QPointF, outside);
        QFETCH(QPointF, dot);
        const auto number = [](qreal v) { return QByteArray::number(v); };
        QmlFixture fixture(
            "Item { anchors.fill: parent\n"
            "  Rectangle { id: ramp; anchors.fill: parent; gradient: Gradient { orientation: "
            "Gradient." +
            orientation + "\n    GradientStop { position: " + ramp +
            "; color: \"white\" } } }\n"
            "  ShaderEffect { anchors.fill: parent; blending: false\n"
            "    readonly property ShaderEffectSource source: ShaderEffectSource { id: field; "
            "sourceItem: ramp; hideSource: true; smooth: true; textureSize: "
            "Qt.size(Math.ceil(ramp.width / 4), Math.ceil(ramp.height / 4)) } }\n"
            "  Repeater { model: 28 * 14; Rectangle { required property int index; x: 5 + 20 * "
            "(index % 28); y: 5 + 20 * Math.floor(index / 28); width: 4; height: 4; color: "
            "\"black\" } }\n"
            "  Component.onCompleted: GlassBackdrop.item = field\n"
            "  GlassPanel { objectName: \"panel\"; x: " +
            number(panel.x()) + "; y: " + number(panel.y()) + "; width: " + number(panel.width()) +
            "; height: " + number(panel.height()) + "; radius: 24 } }");
        QVERIFY(fixture.ready());
        QQuickItem* glass = fixture.item("panel");
        QQuickItem* area = glass->parentItem();
        const auto grey = [&](const QImage& shot, QPointF p) {
            return qGray(shot.pixel(fixture.at(area, p)));
        };
        const QPointF beside(8, 0);
        const QImage frosted = fixture.window().grabWindow();
        // The face tints the field by a few percent of white at most.
        for (const QPointF& p : points) {
            const int behind = grey(frosted, p + outside);
            const int through = grey(frosted, p);
            QVERIFY2(through >= behind && through <= behind + 16,
                     qPrintable(u"at (%1, %2): %3 through the glass, %4 beside it"_s.arg(p.x())
                                    .arg(p.y())
                                    .arg(through)
                                    .arg(behind)));
        }
        QVERIFY(grey(frosted, points.constLast()) - grey(frosted, points.constFirst()) > 60);
        QVERIFY(std::abs(grey(frosted, dot) - grey(frosted, dot + beside)) < 25);

        glass->setProperty("solid", true);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.window().grabWindow() != frosted, 30000);
        const QImage solid = fixture.window().grabWindow();
        QVERIFY(grey(solid, dot + beside) - grey(solid, dot) > 40);
        const QPoint corner = fixture.at(glass, {3, 3});
        QCOMPARE(QColor(frosted.pixel(corner)), QColor(solid.pixel(corner)));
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
