/*
 * Checks the display helpers and the QML display items built on them. countText and barFillWidth
 * are called directly as pure functions. CountUp, AnimatedBar, Skeleton, Pill and SectionCard are
 * built from inline QML through create. Where animation timing matters, a ManualAnimationDriver
 * advances time in milliseconds. Hover and lift are checked in a shown QQuickView with real mouse
 * moves and long timeouts.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "manual_animation_driver.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/theme/launcher_palette.h"
#include "ui/display/display_helpers.h"

using namespace Qt::StringLiterals;

class TestDisplay : public QObject {
    Q_OBJECT

    std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml) {
        // Adds the QtQuick and Korvane.App imports in front of the QML snippet. On a load error it
        // logs the message and returns null, which each caller then checks with QVERIFY.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Korvane.App\n" + qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning("%s", qPrintable(component.errorString()));
        }
        return object;
    }

private Q_SLOTS:
    // Numbers are shown in Persian digits with the Arabic thousands separator, rounded half away
    // from zero (2.49 gives 2, 2.5 gives 3, -2.5 gives -3). The suffix follows the digits
    // unchanged.
    void countText_data() {
        QTest::addColumn<double>("shown");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");

        QTest::newRow("grouped") << 1234567.0 << QString() << u"۱٬۲۳۴٬۵۶۷"_s;
        QTest::newRow("zero") << 0.0 << QString() << u"۰"_s;
        QTest::newRow("just under a half") << 2.49 << QString() << u"۲"_s;
        QTest::newRow("half rounds up") << 2.5 << QString() << u"۳"_s;
        QTest::newRow("negative half rounds away") << -2.5 << QString() << u"-۳"_s;
        QTest::newRow("suffix") << 1200.0 << u" توکن"_s << u"۱٬۲۰۰ توکن"_s;
    }

    void countText() {
        QFETCH(double, shown);
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        QCOMPARE(korvane::countText(shown, suffix), text);
    }

    // barFillWidth is called with a track of 300 and a minimum of 10. Values above 1 fill the
    // whole track, 0.5 gives 150, and 0.01 would be 3 px, so it is raised to the 10 px minimum.
    // Zero, negative and NaN values give no fill at all.
    void barFillWidth_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("width");

        QTest::newRow("over full") << 1.7 << 300.0;
        QTest::newRow("half") << 0.5 << 150.0;
        QTest::newRow("a sliver shows a dot") << 0.01 << 10.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("negative") << -0.2 << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    }

    void barFillWidth() {
        QFETCH(double, value);
        QFETCH(double, width);
        QCOMPARE(korvane::barFillWidth(value, 300, 10), width);
    }

    // The count runs for 1100 ms starting from zero. At 550 ms it must show some value between the
    // ends, and after 1150 ms it shows the final grouped value with its suffix.
    void countUpRunsFromZeroToItsValue() {
        korvane::test::ManualAnimationDriver driver;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        auto counter = create(engine, "CountUp { value: 1234567; suffix: \" توکن\" }");
        QVERIFY(counter);
        QCOMPARE(counter->property("duration").toInt(), 1100);
        QCOMPARE(counter->property("text").toString(), u"۰ توکن"_s);

        driver.advanceBy(550);
        const QString halfWay = counter->property("text").toString();
        QVERIFY(halfWay != u"۰ توکن"_s && halfWay != u"۱٬۲۳۴٬۵۶۷ توکن"_s);

        driver.advanceBy(600);
        QCOMPARE(counter->property("text").toString(), u"۱٬۲۳۴٬۵۶۷ توکن"_s);
    }

    // With a value of 0 the text stays at zero at every 100 ms step across 1.2 s, so no
    // intermediate value ever shows.
    void countUpOfZeroShowsZeroThroughout() {
        korvane::test::ManualAnimationDriver driver;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        auto counter = create(engine, "CountUp { value: 0 }");
        QVERIFY(counter);
        for (int step = 0; step < 12; ++step) {
            QCOMPARE(counter->property("text").toString(), u"۰"_s);
            driver.advanceBy(100);
        }
    }

    // After 1200 ms the first count has settled at 500. Changing the value to 800 must count
    // upward from 500, never dropping back to zero, and finish on 800 within the next 1200 ms.
    void aNewValueCountsOnFromTheNumberShown() {
        korvane::test::ManualAnimationDriver driver;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        auto counter = create(engine, "CountUp { value: 500 }");
        QVERIFY(counter);
        driver.advanceBy(1200);
        QCOMPARE(counter->property("shown").toDouble(), 500.0);

        counter->setProperty("value", 800);
        double previous = 500;
        for (int step = 0; step < 12; ++step) {
            driver.advanceBy(100);
            const double shown = counter->property("shown").toDouble();
            QVERIFY2(shown >= previous, qPrintable(QString::number(shown)));
            previous = shown;
        }
        QCOMPARE(counter->property("text").toString(), u"۸۰۰"_s);
    }

    // The layout is mirrored, as in a right-to-left layout, so the start side is the right.
    void barGrowsFromTheStartSide() {
        korvane::test::ManualAnimationDriver driver;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        auto root = create(engine, R"(
Item {
    width: 300; height: 10
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    AnimatedBar { objectName: "bar"; anchors.fill: parent; value: 0.5 }
})");
        QVERIFY(root);
        auto* bar = root->findChild<QQuickItem*>(u"bar"_s);
        // 1100 ms lets the bar's animation reach its value of 0.5.
        driver.advanceBy(1100);
        QCOMPARE(bar->property("shown").toDouble(), 0.5);
        // The fill is the bar's last child: half the track, against its right end.
        auto* fill = bar->childItems().constLast();
        QCOMPARE(fill->width(), 150.0);
        QCOMPARE(fill->x(), 150.0);
    }

    // A Skeleton with no width of its own takes the 300 px width of its parent.
    void skeletonTakesTheParentsWidthAndSweepsItsBand() {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        auto root =
            create(engine, "Item { width: 300; Skeleton { objectName: \"box\"; height: 14 } }");
        QVERIFY(root);
        auto* box = root->findChild<QQuickItem*>(u"box"_s);
        QCOMPARE(box->width(), 300.0);

        const auto& palette = korvane::paletteFor(korvane::ThemeId::official);
        // colorAt is a QML function called by name. x is a fraction of the width, and the colour
        // comes back as a QVariant.
        const auto colourAt = [box](double x) {
            QVariant colour;
            QMetaObject::invokeMethod(box, "colorAt", Q_RETURN_ARG(QVariant, colour),
                                      Q_ARG(QVariant, x));
            return colour.value<QColor>();
        };
        // At the start the band's bright middle lies on the left edge; later past the right.
        box->setProperty("sweep", 0.0);
        QCOMPARE(colourAt(0), palette.glassStrong);
        QCOMPARE(colourAt(0.5), palette.glass);
        // Halfway through the sweep the band's bright middle has moved to 0.75 of the width, ahead
        // of the sweep value itself.
        box->setProperty("sweep", 0.5);
        QCOMPARE(colourAt(0.75), palette.glassStrong);
        QCOMPARE(colourAt(0.25), palette.glass);
        box->setProperty("sweep", 1.0);
        QCOMPARE(colourAt(1), palette.glass);
    }

    // Each row gives the expected alphas for fill and border and says whether the label ink should
    // be onAccent. Solid fills fully with no border alpha; outlined uses 0.14 fill and 0.35
    // border. In both cases the RGB stays the given colour.
    void pillColours_data() {
        QTest::addColumn<bool>("solid");
        QTest::addColumn<double>("fillAlpha");
        QTest::addColumn<double>("borderAlpha");
        QTest::addColumn<bool>("inkIsOnAccent");
        QTest::newRow("solid") << true << 1.0 << 0.0 << true;
        QTest::newRow("outlined") << false << 0.14 << 0.35 << false;
    }

    void pillColours() {
        QFETCH(bool, solid);
        QFETCH(double, fillAlpha);
        QFETCH(double, borderAlpha);
        QFETCH(bool, inkIsOnAccent);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        auto pill =
            create(engine, QByteArray("Pill { label: \"طلایی\"; color: \"#E0A21B\"; solid: ") +
                               (solid ? "true" : "false") + " }");
        QVERIFY(pill);
        // The pill's first child is taken to be its background box, which holds the fill colour
        // and the border.
        auto* box = qobject_cast<QQuickItem*>(pill.get())->childItems().constFirst();
        const QColor fill = box->property("color").value<QColor>();
        const QColor border =
            box->property("border").value<QObject*>()->property("color").value<QColor>();
        QCOMPARE(fill.rgb(), QColor(0xFFE0A21B).rgb());
        QVERIFY(std::abs(fill.alphaF() - fillAlpha) < 0.01);
        QCOMPARE(border.rgb(), QColor(0xFFE0A21B).rgb());
        QVERIFY(std::abs(border.alphaF() - borderAlpha) < 0.01);

        QQuickItem* label = nullptr;
        // The label is found by its text among all descendants; if several items match, the last
        // one found wins.
        for (auto* item : pill->findChildren<QQuickItem*>()) {
            if (item->property("text").toString() == u"طلایی"_s) {
                label = item;
            }
        }
        QVERIFY(label);
        const QColor onAccent = korvane::paletteFor(korvane::ThemeId::official).onAccent;
        QCOMPARE(label->property("color").value<QColor>(),
                 inkIsOnAccent ? onAccent : QColor(0xFFE0A21B));
    }

    // The card spans x 50..450 from y 50, so (250, 100) hovers over it and (490, 290) lies
    // outside. On hover the panel's border turns accent at 0.45 alpha and the panel rises 3 px;
    // leaving brings it back to its resting place.
    void sectionCardLiftsAndLightsItsBorderUnderTheMouse() {
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(view.engine());
        component.setData(R"(
import QtQuick
import Korvane.App
Item {
    width: 500; height: 300
    SectionCard { objectName: "card"; x: 50; y: 50; width: 400; title: "دوستان"; icon: "group_rounded"
        Item { height: 60 } }
})",
                          QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), nullptr, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* card = root->findChild<QQuickItem*>(u"card"_s);
        // The panel is taken to be the card's last child; its scene position measures the lift.
        auto* panel = card->childItems().constLast();
        const QColor accent = korvane::paletteFor(korvane::ThemeId::official).accent;
        const double restingTop = panel->mapToScene(QPointF(0, 0)).y();
        QVERIFY(panel->property("borderColor").value<QColor>() != accent);

        QTest::mouseMove(&view, QPoint(250, 100));
        QTRY_VERIFY_WITH_TIMEOUT(card->property("hovered").toBool(), 30000);
        const QColor border = panel->property("borderColor").value<QColor>();
        QCOMPARE(border.rgb(), accent.rgb());
        QVERIFY(std::abs(border.alphaF() - 0.45) < 0.01);
        QTRY_COMPARE_WITH_TIMEOUT(panel->mapToScene(QPointF(0, 0)).y(), restingTop - 3, 30000);

        QTest::mouseMove(&view, QPoint(490, 290));
        QTRY_COMPARE_WITH_TIMEOUT(panel->mapToScene(QPointF(0, 0)).y(), restingTop, 30000);
    }
};

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
