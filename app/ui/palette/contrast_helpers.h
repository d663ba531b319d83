#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantList>

#include "core/theme/launcher_palette.h"

namespace korvane {

// How far in CIE lightness a placeholder stands from what is behind it: as far as the dark
// palettes' glass does from their page.
inline constexpr double kPlaceholderLightness = 4.5;

// Shades that keep texts readable and placeholders visible on what lies behind them, for QML:
//   color: Contrast.readable(tierColour, Contrast.card(p), 12, p.text)
// Lists of colours behind are opaque colours; a text must read on each of them.
class Contrast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // What a page shows behind its content: the backdrop runs from `background` to `surface`.
    Q_INVOKABLE static QVariantList page(const korvane::LauncherPalette& palette);
    // What a glass card shows behind its content: the glass over the page.
    Q_INVOKABLE static QVariantList card(const korvane::LauncherPalette& palette);
    // Each of `tops` painted over each of `behind`.
    Q_INVOKABLE static QVariantList paint(const QVariantList& tops, const QVariantList& behind);
    // `colour` where text of this size in it reads on all of `behind`, else the least shade of it
    // towards `towards` that does.
    Q_INVOKABLE static QColor readable(const QColor& colour, const QVariantList& behind,
                                       double pixelSize, const QColor& towards);
    // `fill` where it stands out from all of `behind`, else the least shade of it towards
    // `towards` that does.
    Q_INVOKABLE static QColor visible(const QColor& fill, const QVariantList& behind,
                                      const QColor& towards);
};

}  // namespace korvane
