/*
 * Draws a round mark on any painter, inside a square box of the given size: a ring, a large knob
 * with a dark hole, a small knob, and an arm joining the two knobs. The free function saves and
 * restores the painter's state around its drawing. SteamMark paints it at its own size and colour,
 * keeps its implicit size square at that size, and hands its painted node to
 * drawWithFadingMaterialOnly.
 */
#include "steam_mark.h"

#include <QPainter>

#include "ui/scene/fading_material.h"

namespace korvane {

namespace {

// The big knob's hole always uses this fixed colour, whatever colour the mark is given.
const QColor kFrameColor(0x1B, 0x28, 0x38);

}  // namespace

void paintSteamMark(QPainter& painter, qreal size, const QColor& color) {
    const qreal w = size;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Ring, its outer edge on the box.
    painter.setPen(QPen(color, 0.09 * w));
    painter.setBrush(Qt::NoBrush);
    // The radius w/2 − 0.045w puts the middle of a 0.09w pen there, so the ring's outer edge
    // touches the box. Example: w 32 gives pen 2.88 and radius 14.56, so the outer edge sits at
    // 16.
    painter.drawEllipse(QPointF(w / 2, w / 2), w / 2 - 0.045 * w, w / 2 - 0.045 * w);

    painter.setPen(Qt::NoPen);
    const QPointF bigKnob(0.67 * w, 0.38 * w);
    const QPointF smallKnob(0.33 * w, 0.66 * w);
    painter.setBrush(color);
    painter.drawEllipse(bigKnob, 0.17 * w, 0.17 * w);
    // The hole must be drawn after the large disc, or the disc would cover it.
    painter.setBrush(kFrameColor);
    painter.drawEllipse(bigKnob, 0.08 * w, 0.08 * w);
    painter.setBrush(color);
    painter.drawEllipse(smallKnob, 0.12 * w, 0.12 * w);

    // The arm, drawn last, covers part of the knob's hole.
    QPen arm(color, 0.1 * w);
    // Round caps on the 0.1w arm round off both ends where it meets the knobs.
    arm.setCapStyle(Qt::RoundCap);
    painter.setPen(arm);
    painter.drawLine(smallKnob, bigKnob);
    painter.restore();
}

SteamMark::SteamMark(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Layouts see size_ as the implicit size, and paint always draws at size_ rather than at the
    // item's actual width.
    setImplicitSize(size_, size_);
}

void SteamMark::setSize(qreal size) {
    if (qFuzzyCompare(size_, size)) {
        return;
    }
    size_ = size;
    setImplicitSize(size_, size_);
    update();
    Q_EMIT sizeChanged();
}

void SteamMark::setColor(const QColor& color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void SteamMark::paint(QPainter* painter) {
    paintSteamMark(*painter, size_, color_);
}

// On sign-in the mark is the only texture drawn at full opacity.
QSGNode* SteamMark::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    return drawWithFadingMaterialOnly(QQuickPaintedItem::updatePaintNode(old, data));
}

}  // namespace korvane
