#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace korvane {

// One shadow of a rounded box: the box moved by the offset, grown by the spread and blurred with
// a blur radius as a box shadow's.
struct BoxShadowStyle {
    QColor color;
    QPointF offset;
    qreal blur = 0;
    qreal spread = 0;

    bool operator==(const BoxShadowStyle&) const = default;
};

// The Gaussian deviation of a box shadow's blur radius (0: a sharp edge).
qreal boxShadowDeviation(qreal blur);

// Whole pixels around the box that hold all of the shadows.
int boxShadowMargin(const QList<BoxShadowStyle>& shadows);

// How much smaller than the drawn size the shadows may be kept: a blurred shadow has no detail,
// so it is scaled up smoothly. The finest that any of them needs.
int boxShadowScale(const QList<BoxShadowStyle>& shadows);

// The shadows of a box of `box` with corners of `radius`, later ones over earlier ones, over the
// box plus `margin` on every side (the box's size rounded up), `scale` times smaller, in
// premultiplied colour. Each pixel holds the shadows at its centre, as the same rectangle drawn
// into an image of that size would. Pixels whose centre lies in `unused` (in the box's
// coordinates) are left clear: the caller never draws them.
QImage paintBoxShadows(QSizeF box, qreal radius, const QList<BoxShadowStyle>& shadows, int margin,
                       int scale, const QRectF& unused = {});

}  // namespace korvane
