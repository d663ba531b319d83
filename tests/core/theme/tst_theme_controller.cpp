/*
 * Tests ThemeController and PaletteScope. ThemeController reads the theme and a chosen flag from
 * Prefs, stores them on select() and markChosen(), and emits changed. PaletteScope follows a
 * controller and blends from the colours on screen to the new palette. Store gives each test its
 * own prefs file and reopens it to see what a later run would read. The blend tests create a
 * ManualAnimationDriver and step time with advanceBy in milliseconds; their checks imply a 650 ms
 * hand-over.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/curves/easing_curves.h"
#include "core/prefs/prefs.h"
#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "manual_animation_driver.h"

using namespace Qt::StringLiterals;
using korvane::LauncherPalette;
using korvane::paletteFor;
using korvane::PaletteScope;
using korvane::Prefs;
using korvane::ThemeController;
using korvane::ThemeId;

namespace {

// Members are built in declaration order, so the temporary folder exists before path and prefs use
// it.
struct Store {
    QTemporaryDir folder;
    QString path = folder.filePath(u"prefs.ini"_s);
    std::unique_ptr<Prefs> prefs = Prefs::openFile(path);

    // What another run would read back.
    std::unique_ptr<Prefs> reopened() {
        // The open Prefs is dropped before the file is opened again, so the returned instance
        // reads what reached the file rather than sharing the live one. The store also gets a
        // fresh instance.
        prefs.reset();
        prefs = Prefs::openFile(path);
        return Prefs::openFile(path);
    }
};

// Compares four of the colours within 1e-3 per channel, which is loose enough to absorb float
// differences between a blend frame and a direct lerp.
bool sameColours(const LauncherPalette& a, const LauncherPalette& b) {
    const auto close = [](const QColor& x, const QColor& y) {
        return std::abs(x.redF() - y.redF()) < 1e-3 && std::abs(x.greenF() - y.greenF()) < 1e-3 &&
               std::abs(x.blueF() - y.blueF()) < 1e-3 && std::abs(x.alphaF() - y.alphaF()) < 1e-3;
    };
    return close(a.background, b.background) && close(a.accent, b.accent) &&
           close(a.text, b.text) && close(a.glass, b.glass);
}

}  // namespace

class TstThemeController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stored name is matched exactly, so "Purple", "xyz" and an empty string fall back to
    // official. The chosen flag is read on its own and is kept even when the name is unknown.
    void startsFromTheStoredTheme_data() {
        QTest::addColumn<QVariant>("theme");
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<ThemeId>("id");
        QTest::addColumn<bool>("isChosen");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << ThemeId::official << false;
        QTest::newRow("greenBlack, chosen")
            << QVariant(u"greenBlack"_s) << QVariant(true) << ThemeId::greenBlack << true;
        QTest::newRow("purple, not chosen")
            << QVariant(u"purple"_s) << QVariant(false) << ThemeId::purple << false;
        QTest::newRow("other case")
            << QVariant(u"Purple"_s) << QVariant() << ThemeId::official << false;
        QTest::newRow("unknown") << QVariant(u"xyz"_s) << QVariant(true) << ThemeId::official
                                 << true;
        QTest::newRow("empty") << QVariant(u""_s) << QVariant() << ThemeId::official << false;
    }

    void startsFromTheStoredTheme() {
        QFETCH(QVariant, theme);
        QFETCH(QVariant, chosen);
        QFETCH(ThemeId, id);
        QFETCH(bool, isChosen);
        Store store;
        if (theme.isValid()) {
            store.prefs->setString(u"launcher.theme"_s, theme.toString());
        }
        if (chosen.isValid()) {
            store.prefs->setBoolean(u"launcher.themeChosen"_s, chosen.toBool());
        }
        const auto prefs = store.reopened();
        const ThemeController controller(*prefs);
        QCOMPARE(controller.id(), id);
        QCOMPARE(controller.chosen(), isChosen);
        QCOMPARE(controller.palette(), paletteFor(id));
    }

    void selectStoresAndNotifiesOnlyOnChange() {
        Store store;
        ThemeController controller(*store.prefs);
        QSignalSpy changed(&controller, &ThemeController::changed);

        // Selecting the theme already in use emits nothing and writes nothing.
        controller.select(ThemeId::official);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!store.prefs->string(u"launcher.theme"_s));

        controller.select(ThemeId::redWhite);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.id(), ThemeId::redWhite);
        // Selecting does not set the chosen flag here.
        QVERIFY(!controller.chosen());

        const auto next = store.reopened();
        QCOMPARE(next->string(u"launcher.theme"_s), u"redWhite"_s);
        QVERIFY(!next->boolean(u"launcher.themeChosen"_s));
    }

    // markChosen emits on every call, even when the theme is already chosen. It writes the current
    // theme name along with the flag, so "official" is stored though it was never selected.
    void markChosenAlwaysStoresAndNotifies() {
        Store store;
        ThemeController controller(*store.prefs);
        QSignalSpy changed(&controller, &ThemeController::changed);
        controller.markChosen();
        controller.markChosen();
        QCOMPARE(changed.size(), 2);
        QVERIFY(controller.chosen());

        const auto next = store.reopened();
        QCOMPARE(next->string(u"launcher.theme"_s), u"official"_s);
        QCOMPARE(next->boolean(u"launcher.themeChosen"_s), true);
        QVERIFY(ThemeController(*next).chosen());
    }

    void scopeTakesTheControllersPaletteAtOnce() {
        Store store;
        store.prefs->setString(u"launcher.theme"_s, u"purple"_s);
        ThemeController controller(*store.prefs);
        // Before it has a controller, the scope shows official. On setController it takes the
        // controller's palette at once, with no blend.
        PaletteScope scope;
        QCOMPARE(scope.palette().id, ThemeId::official);
        scope.setController(&controller);
        QCOMPARE(scope.palette(), paletteFor(ThemeId::purple));
        QVERIFY(!scope.blending());
    }

    void handOverBlendsAlongTheCurve() {
        korvane::test::ManualAnimationDriver clock;
        Store store;
        ThemeController controller(*store.prefs);
        PaletteScope scope;
        scope.setController(&controller);
        QSignalSpy frames(&scope, &PaletteScope::paletteChanged);

        const LauncherPalette& dark = paletteFor(ThemeId::official);
        const LauncherPalette& light = paletteFor(ThemeId::greenWhite);
        controller.select(ThemeId::greenWhite);
        QVERIFY(scope.blending());

        // The curve passes one half just before half time: identity and darkness switch there.
        clock.advanceBy(300);
        // At 300 of 650 ms the eased value is below 0.5, so the colours are part way but the scope
        // is still dark. At 325 ms, half time, the curve is about 0.517, and identity and darkness
        // have moved to greenWhite.
        const double early =
            korvane::easingCurve(korvane::Curve::easeInOutCubic).valueForProgress(300.0 / 650.0);
        QVERIFY(early < 0.5);
        QVERIFY(sameColours(scope.palette(), LauncherPalette::lerp(dark, light, early)));
        QCOMPARE(scope.palette().isDark, true);
        clock.advanceBy(25);
        QCOMPARE(scope.palette().isDark, false);
        QCOMPARE(scope.palette().id, ThemeId::greenWhite);

        // This makes 725 ms in total, past the 650 ms hand-over, so blending has stopped on the
        // exact target.
        clock.advanceBy(400);
        QVERIFY(!scope.blending());
        QCOMPARE(scope.palette(), light);
        QVERIFY(frames.size() >= 3);
    }

    void secondChoiceContinuesFromTheColoursOnScreen() {
        korvane::test::ManualAnimationDriver clock;
        Store store;
        ThemeController controller(*store.prefs);
        PaletteScope scope;
        scope.setController(&controller);

        controller.select(ThemeId::greenWhite);
        clock.advanceBy(300);
        const LauncherPalette onScreen = scope.palette();
        // A new choice mid-blend starts from the colours on screen, so 1 ms later they have barely
        // moved.
        controller.select(ThemeId::purple);
        clock.advanceBy(1);
        QVERIFY(sameColours(scope.palette(), onScreen));

        // A fresh full hand-over from there.
        clock.advanceBy(600);
        // At 601 ms into the new blend it is still running; by 701 ms it has ended on purple.
        QVERIFY(scope.blending());
        clock.advanceBy(100);
        QVERIFY(!scope.blending());
        QCOMPARE(scope.palette(), paletteFor(ThemeId::purple));
    }

    void confirmingReplaysTheSamePalette() {
        korvane::test::ManualAnimationDriver clock;
        Store store;
        ThemeController controller(*store.prefs);
        PaletteScope scope;
        scope.setController(&controller);
        // markChosen starts a blend even though the theme is unchanged. Blending official into
        // itself keeps the palette equal to official throughout.
        controller.markChosen();
        QVERIFY(scope.blending());
        clock.advanceBy(300);
        QCOMPARE(scope.palette(), paletteFor(ThemeId::official));
        clock.advanceBy(400);
        QVERIFY(!scope.blending());
    }

    void curveIsTheCubicBezier() {
        const QEasingCurve curve = korvane::easingCurve(korvane::Curve::easeInOutCubic);
        QCOMPARE(curve.valueForProgress(0.0), 0.0);
        QCOMPARE(curve.valueForProgress(1.0), 1.0);
        // Not the polynomial curve of the same name (0.5 at half time, 0.032 at 0.2).
        QVERIFY(std::abs(curve.valueForProgress(0.5) - 0.5169) < 1e-3);
        QVERIFY(std::abs(curve.valueForProgress(0.2) - 0.0550) < 1e-3);
        const QEasingCurve out = korvane::easingCurve(korvane::Curve::easeOutCubic);
        // The ease-out curve runs ahead of linear: about 0.8751 at half time.
        QVERIFY(std::abs(out.valueForProgress(0.5) - 0.8751) < 1e-3);
    }
};

QTEST_GUILESS_MAIN(TstThemeController)
#include "tst_theme_controller.moc"
