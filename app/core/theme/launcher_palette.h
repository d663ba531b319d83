#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace korvane {

namespace theme_ids {
Q_NAMESPACE
QML_NAMED_ELEMENT(ThemeId)

// The five themes; the value name is the text stored for the chosen theme.
enum class ThemeId { official, greenWhite, greenBlack, redWhite, purple };
Q_ENUM_NS(ThemeId)
}  // namespace theme_ids

using theme_ids::ThemeId;

// The value name of a theme ("greenWhite"), and the theme of a value name (case-sensitive).
QString themeIdName(ThemeId id);
std::optional<ThemeId> themeIdFromName(const QString& name);

// One theme's identity and colours. Colours are kept at QColor's 16 bits per channel, so a
// blend is not reduced to 8 bits.
struct LauncherPalette {
    Q_GADGET
    QML_VALUE_TYPE(launcherPalette)
    Q_PROPERTY(korvane::ThemeId id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString tagline MEMBER tagline CONSTANT)
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor glass MEMBER glass CONSTANT)
    Q_PROPERTY(QColor glassStrong MEMBER glassStrong CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER textMuted CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor accent2 MEMBER accent2 CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER onAccent CONSTANT)
    Q_PROPERTY(QColor glow1 MEMBER glow1 CONSTANT)
    Q_PROPERTY(QColor glow2 MEMBER glow2 CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)

public:
    ThemeId id = ThemeId::official;
    QString name;
    QString tagline;
    bool isDark = true;
    QColor background;
    QColor surface;
    QColor glass;
    QColor glassStrong;
    QColor border;
    QColor text;
    QColor textMuted;
    QColor accent;
    QColor accent2;
    QColor onAccent;
    QColor glow1;
    QColor glow2;
    QColor danger;
    QColor success;

    // a at t = 0, b at t = 1; identity from b from t = 0.5 on (and for a t that is no number).
    static LauncherPalette lerp(const LauncherPalette& a, const LauncherPalette& b, double t);

    bool operator==(const LauncherPalette&) const = default;
};

// The five palettes in ThemeId order.
const QList<LauncherPalette>& palettes();
const LauncherPalette& paletteFor(ThemeId id);

}  // namespace korvane
