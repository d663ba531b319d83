/*
 * Paints a three-quarter ring with round caps through QPainter, and repaints only when its colour
 * or stroke width changes.
 */
#include "spinner_arc.h"

#include <QPainter>

namespace korvane {

SpinnerArc::SpinnerArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SpinnerArc::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void SpinnerArc::setStrokeWidth(qreal strokeWidth) {
    if (qFuzzyCompare(strokeWidth_, strokeWidth)) {
        return;
    }
    strokeWidth_ = strokeWidth;
    update();
    Q_EMIT strokeWidthChanged();
}

void SpinnerArc::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(color_, strokeWidth_);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The half-stroke inset puts the stroke's outer edge on the item's bounds; for example, width
    // 24 with stroke 2 gives the rect (1, 1, 22, 22). The arc starts at twelve o'clock and sweeps
    // 270° clockwise to nine o'clock, leaving the top-left quarter open.
    const qreal inset = strokeWidth_ / 2;
    // Qt's angles are in sixteenths of a degree.
    painter->drawArc(QRectF(inset, inset, width() - strokeWidth_, height() - strokeWidth_), 90 * 16,
                     -270 * 16);
}

}  // namespace korvane
