/*
 * Checks that selecting each palette listed by palettes() through a ThemeController reaches the
 * palette of a window showing ThemedRoot, and that its fill roles are opaque and readable. The
 * data function makes one row per palette id. The test function first stores a different theme in
 * a temporary prefs file, so select() is a real change. It then hands the controller to the
 * PaletteScope singleton and waits until the window's roles match the chosen LauncherPalette.
 * luminance and contrast compute the WCAG relative luminance and contrast ratio behind the 4.5
 * threshold.
 */
#include <QColor>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include <memory>

#include "core/prefs/prefs.h"
#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "qml_fixture.h"

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

// Linearises each sRGB channel in 0..1, then weights the channels, so black gives 0 and white
// gives 1.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The ratio runs from 1 for equal colours up to 21 for black on white: (1 + 0.05) / (0 + 0.05) =
// 21.
double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

class TstThemedRoot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The theme's colours reach the window, so that what the window draws beside the root (the
    // file dialog drawn in it) takes them too, and follow a change of theme. Its controls'
    // texts read on every fill they are drawn on.
    void theWindowTakesThePalette_data() {
        QTest::addColumn<ThemeId>("theme");
        for (const LauncherPalette& palette : palettes()) {
            QTest::newRow(qPrintable(themeIdName(palette.id))) << palette.id;
        }
    }

    void theWindowTakesThePalette() {
        QFETCH(ThemeId, theme);
        QTemporaryDir dir;
        std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(u"prefs.ini"_s));
        // Starts from another theme so that select(theme) below is a change: official starts from
        // greenWhite, and every other theme starts from official.
        prefs->setString(
            u"launcher.theme"_s,
            themeIdName(theme == ThemeId::official ? ThemeId::greenWhite : ThemeId::official));
        ThemeController controller(*prefs);
        QmlFixture fixture("ThemedRoot { objectName: \"themed\"; anchors.fill: parent }");
        QVERIFY(fixture.ready());
        // Hands the QML-side PaletteScope singleton this controller, so the theme selected next is
        // the one the scene reads.
        qmlEngine(fixture.item("themed"))
            ->singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&controller);
        controller.select(theme);

        const LauncherPalette& chosen = paletteFor(theme);
        auto* colours = fixture.window().property("palette").value<QObject*>();
        QVERIFY(colours);
        const auto role = [colours](const char* name) {
            return colours->property(name).value<QColor>();
        };
        // After the hand-over between the palettes.
        QTRY_VERIFY_WITH_TIMEOUT(role("window").rgba() == chosen.background.rgba() &&
                                     role("text").rgba() == chosen.text.rgba() &&
                                     role("base").rgba() == chosen.surface.rgba(),
                                 30000);
        // Each fill the text may be drawn on must be opaque, since contrast against a translucent
        // fill would depend on what lies beneath it.
        for (const char* fill : {"window", "base", "light", "midlight", "button"}) {
            QVERIFY2(role(fill).alpha() == 255, fill);
            QVERIFY2(contrast(role("text"), role(fill)) >= 4.5, fill);
        }
        // Button text is checked only against the button fill, not against the other fills.
        QVERIFY(contrast(role("buttonText"), role("button")) >= 4.5);
    }
};

QTEST_MAIN(TstThemedRoot)
#include "tst_themed_root.moc"
