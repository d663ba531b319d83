#pragma once

#include <QColor>
#include <QList>

namespace korvane {

// Colour arithmetic for legible text and visible fills: relative luminance and the contrast
// ratio as the web's accessibility guidelines define them, CIE lightness, and painting a
// translucent colour over an opaque one.

double relativeLuminance(const QColor& colour);
// Between two opaque colours: 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// CIE L*, 0 (black) to 100 (white); equal steps look equally far apart, light or dark.
double lightness(const QColor& colour);
// `top`, with its alpha, painted over `under`; always opaque.
QColor paintedOver(const QColor& top, const QColor& under);

// The ratio text of this pixel size needs: 3 from 18 px on, else 4.5.
double readableRatio(double pixelSize);

// Text in `colour` over each of the opaque colours of `behind`: the colour itself when it reaches
// `ratio` against every one of them, else the least mix of it towards `towards` that does
// (`towards` itself when none does).
QColor readableShade(const QColor& colour, const QList<QColor>& behind, double ratio,
                     const QColor& towards);

// A fill painted over each of `behind`: itself when it stands `minLightness` of L* apart from
// every one of them, else the least mix of it towards `towards` that does.
QColor visibleShade(const QColor& fill, const QList<QColor>& behind, double minLightness,
                    const QColor& towards);

}  // namespace korvane
