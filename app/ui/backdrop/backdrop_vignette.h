#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

namespace korvane {

// The backdrop's vignette: clear out to 0.55 of its reach (1.15 of the short side) from the
// middle, then its colour rising linearly to full at the reach. It is not drawn as a layer of
// its own: the field shades it in (backdrop_field.frag holds the same form), and what is drawn
// over the field takes the colour it shows through the vignette, which gives exactly the
// vignette laid over everything.
struct BackdropVignette {
    QColor colour;  // at the reach and beyond, its alpha included

    // How far the vignette has risen at `point` of an area of `size`: 0 to 1.
    static double strength(QPointF point, QSizeF size);

    // `colour`, drawn at `point` under the vignette, as it shows through it; the alpha is kept.
    QColor seenThrough(const QColor& colour, QPointF point, QSizeF size) const;
};

}  // namespace korvane
