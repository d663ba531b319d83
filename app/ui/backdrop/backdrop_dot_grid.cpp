#include "backdrop_dot_grid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvane {

BackdropDotGrid::BackdropDotGrid(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QList<BackdropDotGrid::Dot> BackdropDotGrid::dots(QSizeF size, bool light) {
    const double w = size.width();
    const double h = size.height();
    const double reach = 0.62 * std::max(w, h);
    const QPointF centre(w / 2, h / 2);
    const double peak = light ? 0.09 : 0.10;
    QList<Dot> result;
    if (reach <= 0) {
        return result;
    }
    for (double x = -kSpacing; x < w + kSpacing; x += kSpacing) {
        for (double y = -kSpacing; y < h + kSpacing; y += kSpacing) {
            const double d = std::hypot(x - centre.x(), y - centre.y()) / reach;
            if (d <= 1) {
                result.append({QPointF(x, y), (1 - d) * peak});
            }
        }
    }
    return result;
}

void BackdropDotGrid::setDotColor(const QColor& colour) {
    if (colour == dotColor_) {
        return;
    }
    dotColor_ = colour;
    update();
    Q_EMIT dotColorChanged();
}

void BackdropDotGrid::setLight(bool light) {
    if (light == light_) {
        return;
    }
    light_ = light;
    update();
    Q_EMIT lightChanged();
}

void BackdropDotGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void BackdropDotGrid::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    QColor colour = dotColor_;
    const double base = dotColor_.alphaF();
    for (const Dot& dot : dots(size(), light_)) {
        colour.setAlphaF(static_cast<float>(base * dot.alpha));
        painter->setBrush(colour);
        painter->drawEllipse(dot.centre, kRadius, kRadius);
    }
    ++recordCount_;
    Q_EMIT recorded();
}

}  // namespace korvane
