/*
 * Checks the launcher colour palettes. paletteFor() gives each ThemeId a fixed name, tagline,
 * darkness flag and fourteen colours, and palettes() lists them in enum order.
 * LauncherPalette::lerp() blends two palettes: it moves every colour channel as a fraction and
 * clamps t outside 0..1. It takes id, name, tagline and darkness wholly from one side, switching
 * to the target at t = 0.5 and for NaN.
 */
#include <QTest>

#include <cmath>
#include <limits>

#include "core/theme/launcher_palette.h"

using namespace Qt::StringLiterals;
using korvane::LauncherPalette;
using korvane::paletteFor;
using korvane::ThemeId;

namespace {

// QColor keeps 16 bits per channel.
constexpr double kChannelStep = 1.0 / 65535.0;

// Accepts a difference of at most one 16-bit channel step, so a value stored in QColor and read
// back as a fraction still matches.
bool near(double actual, double expected) {
    return std::abs(actual - expected) <= kChannelStep;
}

}  // namespace

class TstPalettes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Colours are QRgb values, with alpha in the top byte, listed in the order the test reads the
    // fields: background, surface, glass, glassStrong, border, text, textMuted, accent, accent2,
    // onAccent, glow1, glow2, danger, success.
    void eachThemeHasItsPalette_data() {
        QTest::addColumn<ThemeId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tagline");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QList<QRgb>>("colours");
        QTest::newRow("official") << ThemeId::official << u"رسمی کوروان"_s
                                  << u"همان حال‌وهوای سایت"_s << true
                                  << QList<QRgb>{0xFF060912, 0xFF0C1324, 0x0FFFFFFF, 0x1FFFFFFF,
                                                 0x24FFFFFF, 0xFFF2F6FF, 0xFF9AA8C6, 0xFF53D8FB,
                                                 0xFF7C3AED, 0xFF031219, 0xFF12B5C8, 0xFF7C3AED,
                                                 0xFFFF6B7A, 0xFF34D399};
        QTest::newRow("greenWhite")
            << ThemeId::greenWhite << u"سبز و سفید"_s << u"روشن، تازه و آرام"_s << false
            << QList<QRgb>{0xFFF4FBF6, 0xFFE3F5EA, 0xB8FFFFFF, 0xEBFFFFFF, 0x2E0B5D2E,
                           0xFF0B2A1A, 0xFF557566, 0xFF16A34A, 0xFF0EA5A0, 0xFFFFFFFF,
                           0xFF86EFAC, 0xFF99F6E4, 0xFFDC2626, 0xFF16A34A};
        QTest::newRow("greenBlack")
            << ThemeId::greenBlack << u"سبز و سیاه"_s << u"تیره، نئونی، گیمری"_s << true
            << QList<QRgb>{0xFF040705, 0xFF0A130D, 0x0FFFFFFF, 0x1FFFFFFF, 0x2434FF8A,
                           0xFFEAFBF0, 0xFF86A794, 0xFF2BE37B, 0xFF8CF23C, 0xFF021208,
                           0xFF16A34A, 0xFF65A30D, 0xFFFF6B7A, 0xFF2BE37B};
        QTest::newRow("redWhite") << ThemeId::redWhite << u"قرمز و سفید"_s
                                  << u"روشن، پرانرژی و جسور"_s << false
                                  << QList<QRgb>{0xFFFFF6F6, 0xFFFFE6E8, 0xB8FFFFFF, 0xEBFFFFFF,
                                                 0x2E7F1D2B, 0xFF2B0B11, 0xFF7D555C, 0xFFE11D48,
                                                 0xFFF97316, 0xFFFFFFFF, 0xFFFDA4AF, 0xFFFED7AA,
                                                 0xFFB91C1C, 0xFF16A34A};
        QTest::newRow("purple") << ThemeId::purple << u"بنفش"_s << u"رویایی و مرموز"_s << true
                                << QList<QRgb>{0xFF090614, 0xFF140B2B, 0x10FFFFFF, 0x20FFFFFF,
                                               0x26C4B5FD, 0xFFF4F0FF, 0xFFA79BC9, 0xFFA78BFA,
                                               0xFFEC4899, 0xFF14092E, 0xFF7C3AED, 0xFFDB2777,
                                               0xFFFF7A8A, 0xFF34D399};
    }

    void eachThemeHasItsPalette() {
        QFETCH(ThemeId, id);
        QFETCH(QString, name);
        QFETCH(QString, tagline);
        QFETCH(bool, dark);
        QFETCH(QList<QRgb>, colours);
        const LauncherPalette& p = paletteFor(id);
        QCOMPARE(p.id, id);
        QCOMPARE(p.name, name);
        QCOMPARE(p.tagline, tagline);
        QCOMPARE(p.isDark, dark);
        const QList<QRgb> actual{p.background.rgba(),  p.surface.rgba(), p.glass.rgba(),
                                 p.glassStrong.rgba(), p.border.rgba(),  p.text.rgba(),
                                 p.textMuted.rgba(),   p.accent.rgba(),  p.accent2.rgba(),
                                 p.onAccent.rgba(),    p.glow1.rgba(),   p.glow2.rgba(),
                                 p.danger.rgba(),      p.success.rgba()};
        QCOMPARE(actual, colours);
        // themeIdName and themeIdFromName must round-trip every id.
        QCOMPARE(korvane::themeIdFromName(korvane::themeIdName(id)), id);
    }

    void palettesAreInThemeOrder() {
        QCOMPARE(korvane::palettes().size(), 5);
        for (int i = 0; i < 5; ++i) {
            // Index i holds ThemeId i, so palettes() can be indexed by the enum value.
            QCOMPARE(korvane::palettes()[i].id, static_cast<ThemeId>(i));
        }
    }

    // The identity comes from the start below t = 0.5 and from the target at 0.5 and above. 0.4999
    // still gives the start, and NaN gives the target.
    void blendTakesTargetIdentityFromHalfWay_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("fromTarget");
        QTest::newRow("start") << 0.0 << false;
        QTest::newRow("just before half") << 0.4999 << false;
        QTest::newRow("half") << 0.5 << true;
        QTest::newRow("end") << 1.0 << true;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true;
    }

    void blendTakesTargetIdentityFromHalfWay() {
        QFETCH(double, t);
        QFETCH(bool, fromTarget);
        const LauncherPalette& dark = paletteFor(ThemeId::official);
        const LauncherPalette& light = paletteFor(ThemeId::greenWhite);
        const LauncherPalette mixed = LauncherPalette::lerp(dark, light, t);
        const LauncherPalette& expected = fromTarget ? light : dark;
        QCOMPARE(mixed.id, expected.id);
        QCOMPARE(mixed.name, expected.name);
        QCOMPARE(mixed.tagline, expected.tagline);
        QCOMPARE(mixed.isDark, expected.isDark);
    }

    // lerp at 0 and at 1 must give the two palettes exactly, colours and all.
    void blendMovesEveryChannel() {
        const LauncherPalette& a = paletteFor(ThemeId::official);
        const LauncherPalette& b = paletteFor(ThemeId::greenWhite);
        QCOMPARE(LauncherPalette::lerp(a, b, 0.0), a);
        QCOMPARE(LauncherPalette::lerp(a, b, 1.0), b);

        const LauncherPalette half = LauncherPalette::lerp(a, b, 0.5);
        // Accent red: (0x53 + 0x16) / 2 = 52.5 of 255, about 0.2059, half way between two 8-bit
        // steps. Glass alpha: (0x0F + 0xB8) / 2 = 99.5, about 0.3902.
        QVERIFY(near(half.accent.redF(), (0x53 + 0x16) / 2.0 / 255.0));
        QVERIFY(near(half.glass.alphaF(), (0x0F + 0xB8) / 2.0 / 255.0));

        // A quarter of the way is held as a fraction, not rounded to 8 bits.
        const LauncherPalette quarter = LauncherPalette::lerp(a, b, 0.25);
        // Background red from 6 to 244: 0.75 × 6 + 0.25 × 244 = 65.5 of 255, about 0.2569. The
        // next check makes sure 65.5 lies at least 0.1 from a whole step, so rounding to 8 bits
        // would be caught.
        const double red = 0.75 * 6.0 / 255.0 + 0.25 * 244.0 / 255.0;
        QVERIFY2(near(quarter.background.redF(), red),
                 qPrintable(QString::number(quarter.background.redF(), 'g', 10)));
        QVERIFY(std::abs(red * 255.0 - std::round(red * 255.0)) > 0.1);
    }

    void blendClampsBeyondTheEnds() {
        const LauncherPalette& a = paletteFor(ThemeId::official);
        const LauncherPalette& b = paletteFor(ThemeId::greenWhite);
        const LauncherPalette beyond = LauncherPalette::lerp(a, b, 3.0);
        // At t = 3 the background red is 6 + 3 × (244 − 6) = 720 of 255, past 1, and must read
        // 1.0. At t = -3 it falls below 0 and must read 0.0. redF returns float, hence the float
        // literals.
        QCOMPARE(beyond.background.redF(), 1.0f);
        const LauncherPalette before = LauncherPalette::lerp(a, b, -3.0);
        QCOMPARE(before.background.redF(), 0.0f);
        const LauncherPalette nan =
            LauncherPalette::lerp(a, b, std::numeric_limits<double>::quiet_NaN());
        // NaN must not leak into the colours: the accent comes out opaque white.
        QCOMPARE(nan.accent.rgba(), 0xFFFFFFFFu);
    }
};

QTEST_GUILESS_MAIN(TstPalettes)
#include "tst_palettes.moc"
