/*
 * Drives the kit's buttons through QmlFixture with a simulated mouse. It checks the hover cursor,
 * hover scale and opacity, and whether a tap is counted. It also checks that a press dragged off
 * the button is cancelled, that loading swaps the label for dots and that busy swaps content for a
 * spinner. Finally it compares BusyDots' lift function with the app's easing curves. Each snippet
 * gives the button a taps counter that its onTap handler raises, so taps can be read back from
 * C++.
 */
#include <QSignalSpy>
#include <QTest>

#include "core/curves/easing_curves.h"
#include "qml_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Reads the counter that each snippet declares and raises in onTap.
int taps(QQuickItem* button) {
    return button->property("taps").toInt();
}

}  // namespace

class TestKitButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hoverAndTap_data() {
        QTest::addColumn<QByteArray>("snippet");
        QTest::addColumn<bool>("tapTaken");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<qreal>("hoverScale");

        // Builds one button of the given type with the shared properties, and appends extra
        // settings such as hasAction or loading.
        const auto button = [](const char* type, const char* extra) {
            return QByteArray(type) +
                   " { objectName: \"button\"; width: 240; label: \"x\"; property int taps: 0; "
                   "onTap: taps++; " +
                   extra + " }";
        };
        // Per row: whether a tap counts, the press area's cursor while hovered, the opacity, and
        // the scale the hover settles at. Only the primary button grows on hover, to 1.025.
        QTest::newRow("primary") << button("PrimaryButton", "") << true << Qt::PointingHandCursor
                                 << 1.0 << 1.025;
        // Without an action, the primary button is dimmed to half opacity, keeps the arrow cursor
        // and does not grow.
        QTest::newRow("primary without action") << button("PrimaryButton", "hasAction: false")
                                                << false << Qt::ArrowCursor << 0.5 << 1.0;
        QTest::newRow("primary loading")
            << button("PrimaryButton", "loading: true") << false << Qt::ArrowCursor << 1.0 << 1.0;
        QTest::newRow("ghost") << button("GhostButton", "") << true << Qt::PointingHandCursor << 1.0
                               << 1.0;
        QTest::newRow("ghost without action")
            << button("GhostButton", "hasAction: false") << false << Qt::ArrowCursor << 1.0 << 1.0;
        QTest::newRow("steam") << button("SteamButton", "") << true << Qt::PointingHandCursor << 1.0
                               << 1.0;
        // A busy steam button keeps the pointing cursor but counts no tap.
        QTest::newRow("steam busy")
            << button("SteamButton", "busy: true") << false << Qt::PointingHandCursor << 1.0 << 1.0;
    }

    void hoverAndTap() {
        QFETCH(QByteArray, snippet);
        QFETCH(bool, tapTaken);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(qreal, opacity);
        QFETCH(qreal, hoverScale);

        QmlFixture fixture(snippet);
        QVERIFY(fixture.ready());
        QQuickItem* button = fixture.item("button");
        // The press area is looked up by objectName inside the button's own QML, and the cursor is
        // read from it.
        QQuickItem* area = fixture.item("pressArea");
        QVERIFY(button && area);

        QTest::mouseMove(&fixture.window(), fixture.at(button));
        QTRY_VERIFY_WITH_TIMEOUT(button->property("hovered").toBool(), 30000);
        QCOMPARE(area->cursor().shape(), cursor);
        // Scale and opacity are polled, since they may reach their values over time rather than at
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(button->scale(), hoverScale, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), opacity, 30000);

        QTest::mousePress(&fixture.window(), Qt::LeftButton, {}, fixture.at(button));
        // Not every button exposes pressed; where it is missing, the property is invalid and the
        // check is skipped.
        if (button->property("pressed").isValid()) {
            // Only a button that takes taps shows the press.
            QCOMPARE(button->property("pressed").toBool(), tapTaken);
        }
        QTest::mouseRelease(&fixture.window(), Qt::LeftButton, {}, fixture.at(button));
        // A refused tap must leave the counter at 0, even though the press and release both landed
        // on the button.
        QCOMPARE(taps(button), tapTaken ? 1 : 0);

        // (5, 5) lies in the wrapper's 40-pixel margin, outside the button, so hovering must end.
        QTest::mouseMove(&fixture.window(), QPoint(5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(!button->property("hovered").toBool(), 30000);
    }

    void pressDraggedOutFiresNothing() {
        QmlFixture fixture(
            "PrimaryButton { objectName: \"button\"; width: 240; label: \"x\"; property int taps: "
            "0; onTap: taps++ }");
        QVERIFY(fixture.ready());
        QQuickItem* button = fixture.item("button");

        QTest::mouseMove(&fixture.window(), fixture.at(button));
        QTest::mousePress(&fixture.window(), Qt::LeftButton, {}, fixture.at(button));
        QVERIFY(button->property("pressed").toBool());
        // While held, the primary button shrinks to 0.97.
        QTRY_COMPARE_WITH_TIMEOUT(button->scale(), 0.97, 30000);

        QTest::mouseMove(&fixture.window(), QPoint(5, 5));
        // Leaving the button while still holding clears pressed before any release.
        QTRY_VERIFY_WITH_TIMEOUT(!button->property("pressed").toBool(), 30000);
        // Releasing outside, after the press was dropped, must not count as a tap.
        QTest::mouseRelease(&fixture.window(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(taps(button), 0);
        // With the press gone, the scale returns to 1.
        QTRY_COMPARE_WITH_TIMEOUT(button->scale(), 1.0, 30000);
    }

    void loadingShowsTheDotsInsteadOfTheLabel() {
        QmlFixture fixture("PrimaryButton { objectName: \"button\"; width: 240; label: \"x\" }");
        QVERIFY(fixture.ready());
        QQuickItem* button = fixture.item("button");
        QQuickItem* label = fixture.item("label");
        QQuickItem* dots = fixture.item("dots");
        // At rest, the dots are hidden and only the label shows.
        QVERIFY(!dots->isVisible());

        button->setProperty("loading", true);
        // Polled, because the label may take time to go. The dots are then checked at once, and
        // they must be fully opaque.
        QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 30000);
        QVERIFY(dots->isVisible());
        QCOMPARE(dots->opacity(), 1.0);
    }

    void busySteamButtonShowsOnlyTheSpinner() {
        QmlFixture fixture("SteamButton { objectName: \"button\"; width: 240; label: \"x\" }");
        QVERIFY(fixture.ready());
        QQuickItem* content = fixture.item("content");
        QQuickItem* spinner = fixture.item("spinner");
        QVERIFY(content->isVisible() && !spinner->isVisible());
        fixture.item("button")->setProperty("busy", true);
        // Checked without waiting: the swap is expected within the same property change.
        QVERIFY(!content->isVisible() && spinner->isVisible());
    }

    // Each dot lags 0.16 of a cycle behind the one before: at the cycle's start the first is at
    // rest while the others are still falling.
    void dotsLift_data() {
        // v is the phase in the dots' cycle, from 0 to 1, and the expected lift is a height from 0
        // at rest to 1 at the top. The rows imply a rise over the first half with progress 2v. The
        // fall comes over the second half, with progress twice the time left: dot 1 lags 0.16, so
        // at v 0 it expects the fall curve at 0.32.
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("dot");
        QTest::addColumn<double>("lift");
        const QEasingCurve rise = korvane::easingCurve(korvane::Curve::easeOut);
        const QEasingCurve fall = korvane::easingCurve(korvane::Curve::easeIn);
        QTest::newRow("first dot at rest") << 0.0 << 0 << 0.0;
        // The third dot lags twice as much, 0.32, so its fall curve is read at 0.64.
        QTest::newRow("second dot falling") << 0.0 << 1 << fall.valueForProgress(0.32);
        QTest::newRow("third dot falling") << 0.0 << 2 << fall.valueForProgress(0.64);
        // At v 0.25 the first dot is halfway up, so the rise curve is read at 0.5.
        QTest::newRow("first dot rising") << 0.25 << 0 << rise.valueForProgress(0.5);
        QTest::newRow("first dot at the top") << 0.5 << 0 << 1.0;
    }

    void dotsLift() {
        QFETCH(double, v);
        QFETCH(int, dot);
        QFETCH(double, lift);
        QmlFixture fixture("BusyDots { objectName: \"dots\" }");
        QVERIFY(fixture.ready());
        QVariant value;
        // Calls the QML function lift(v, dot). Its arguments and result go as QVariant because the
        // function is untyped.
        QVERIFY(QMetaObject::invokeMethod(fixture.item("dots"), "lift",
                                          Q_RETURN_ARG(QVariant, value), Q_ARG(QVariant, v),
                                          Q_ARG(QVariant, dot)));
        // The tolerance allows for the curves being evaluated separately in QML and C++.
        QVERIFY2(qAbs(value.toDouble() - lift) < 1e-3,
                 qPrintable(u"%1 instead of %2"_s.arg(value.toDouble()).arg(lift)));
    }
};

QTEST_MAIN(TestKitButtons)
#include "tst_kit_buttons.moc"
