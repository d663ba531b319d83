/*
 * Holds the five built-in themes and the helpers around them. Each theme is written as fourteen
 * ARGB literals in Colours order and turned into a LauncherPalette by make; palettes() builds the
 * list once, on first use. lerp blends two palettes channel by channel, clamped, and themeIdName
 * and themeIdFromName map enum values to their stored names through Qt's meta-enum.
 */
#include "launcher_palette.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// The field order must match LauncherPalette's colour members, because make passes them by
// position.
struct Colours {
    QRgb background, surface, glass, glassStrong, border, text, textMuted, accent, accent2,
        onAccent, glow1, glow2, danger, success;
};

LauncherPalette make(ThemeId id, const QString& name, const QString& tagline, bool isDark,
                     const Colours& c) {
    // fromRgba takes the top byte as alpha, so a literal that does not start with 0xFF is
    // translucent.
    const auto col = [](QRgb argb) { return QColor::fromRgba(argb); };
    // Aggregate initialisation by position, in LauncherPalette's member order.
    return {id,
            name,
            tagline,
            isDark,
            col(c.background),
            col(c.surface),
            col(c.glass),
            col(c.glassStrong),
            col(c.border),
            col(c.text),
            col(c.textMuted),
            col(c.accent),
            col(c.accent2),
            col(c.onAccent),
            col(c.glow1),
            col(c.glow2),
            col(c.danger),
            col(c.success)};
}

QList<LauncherPalette> buildPalettes() {
    // Every ThemeId value needs an entry here, in enum order, because paletteFor takes its match
    // for granted and palettes() is read in ThemeId order.
    return {
        make(ThemeId::official, u"رسمی کوروان"_s, u"همان حال‌وهوای سایت"_s, true,
             {0xFF060912, 0xFF0C1324, 0x0FFFFFFF, 0x1FFFFFFF, 0x24FFFFFF, 0xFFF2F6FF, 0xFF9AA8C6,
              0xFF53D8FB, 0xFF7C3AED, 0xFF031219, 0xFF12B5C8, 0xFF7C3AED, 0xFFFF6B7A, 0xFF34D399}),
        make(ThemeId::greenWhite, u"سبز و سفید"_s, u"روشن، تازه و آرام"_s, false,
             {0xFFF4FBF6, 0xFFE3F5EA, 0xB8FFFFFF, 0xEBFFFFFF, 0x2E0B5D2E, 0xFF0B2A1A, 0xFF557566,
              0xFF16A34A, 0xFF0EA5A0, 0xFFFFFFFF, 0xFF86EFAC, 0xFF99F6E4, 0xFFDC2626, 0xFF16A34A}),
        make(ThemeId::greenBlack, u"سبز و سیاه"_s, u"تیره، نئونی، گیمری"_s, true,
             {0xFF040705, 0xFF0A130D, 0x0FFFFFFF, 0x1FFFFFFF, 0x2434FF8A, 0xFFEAFBF0, 0xFF86A794,
              0xFF2BE37B, 0xFF8CF23C, 0xFF021208, 0xFF16A34A, 0xFF65A30D, 0xFFFF6B7A, 0xFF2BE37B}),
        make(ThemeId::redWhite, u"قرمز و سفید"_s, u"روشن، پرانرژی و جسور"_s, false,
             {0xFFFFF6F6, 0xFFFFE6E8, 0xB8FFFFFF, 0xEBFFFFFF, 0x2E7F1D2B, 0xFF2B0B11, 0xFF7D555C,
              0xFFE11D48, 0xFFF97316, 0xFFFFFFFF, 0xFFFDA4AF, 0xFFFED7AA, 0xFFB91C1C, 0xFF16A34A}),
        make(ThemeId::purple, u"بنفش"_s, u"رویایی و مرموز"_s, true,
             {0xFF090614, 0xFF140B2B, 0x10FFFFFF, 0x20FFFFFF, 0x26C4B5FD, 0xFFF4F0FF, 0xFFA79BC9,
              0xFFA78BFA, 0xFFEC4899, 0xFF14092E, 0xFF7C3AED, 0xFFDB2777, 0xFFFF7A8A, 0xFF34D399}),
    };
}

double channel(double a, double b, double t) {
    const double value = a + (b - a) * t;
    // NaN comes from a NaN t, or from an infinite t on equal channels (0 × ∞); such a channel
    // becomes 1.0.
    if (std::isnan(value)) {
        return 1.0;
    }
    // A t outside 0..1 overshoots. For example, a = 0.2, b = 0.6, t = 3 gives 1.4, which is
    // clamped to 1.0.
    return std::clamp(value, 0.0, 1.0);
}

QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(channel(a.redF(), b.redF(), t)),
                            static_cast<float>(channel(a.greenF(), b.greenF(), t)),
                            static_cast<float>(channel(a.blueF(), b.blueF(), t)),
                            static_cast<float>(channel(a.alphaF(), b.alphaF(), t)));
}

}  // namespace

QString themeIdName(ThemeId id) {
    // valueToKey gives null for a value the enum lacks, which yields an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<ThemeId>().valueToKey(static_cast<int>(id)));
}

std::optional<ThemeId> themeIdFromName(const QString& name) {
    // Only ids present in palettes() can match, and the comparison is exact and case-sensitive.
    for (const LauncherPalette& palette : palettes()) {
        if (themeIdName(palette.id) == name) {
            return palette.id;
        }
    }
    return std::nullopt;
}

LauncherPalette LauncherPalette::lerp(const LauncherPalette& a, const LauncherPalette& b,
                                      double t) {
    // The identity flips at t = 0.5, while the colours blend smoothly across the whole range.
    const LauncherPalette& identity = (t >= 0.5 || std::isnan(t)) ? b : a;
    return {identity.id,
            identity.name,
            identity.tagline,
            identity.isDark,
            blend(a.background, b.background, t),
            blend(a.surface, b.surface, t),
            blend(a.glass, b.glass, t),
            blend(a.glassStrong, b.glassStrong, t),
            blend(a.border, b.border, t),
            blend(a.text, b.text, t),
            blend(a.textMuted, b.textMuted, t),
            blend(a.accent, b.accent, t),
            blend(a.accent2, b.accent2, t),
            blend(a.onAccent, b.onAccent, t),
            blend(a.glow1, b.glow1, t),
            blend(a.glow2, b.glow2, t),
            blend(a.danger, b.danger, t),
            blend(a.success, b.success, t)};
}

const QList<LauncherPalette>& palettes() {
    // Initialised on the first call; every later call returns the same list.
    static const QList<LauncherPalette> all = buildPalettes();
    return all;
}

const LauncherPalette& paletteFor(ThemeId id) {
    const QList<LauncherPalette>& all = palettes();
    // The result is dereferenced without an end check, relying on every id being in the list.
    return *std::find_if(all.begin(), all.end(),
                         [id](const LauncherPalette& palette) { return palette.id == id; });
}

}  // namespace korvane
