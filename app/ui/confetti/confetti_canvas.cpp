/*
 * Plays a confetti burst through the scene graph. setTrigger calls burst(), which draws fresh
 * pieces and restarts clock_ from 0 to 1 over kConfettiDurationMs. Each clock tick stores the
 * value in progress_ and schedules a frame. updatePaintNode then asks confettiPose where each
 * piece is and writes one triangle fan per visible piece into a vertex buffer sized for every
 * piece. Before the first burst, and once the clock reaches 1, confettiPose hides every piece.
 */
#include "confetti_canvas.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvane {
namespace {

// Burst colours 2 to 4, after the two accents.
constexpr QRgb kFixedColors[] = {0xFFFFD166, 0xFF34D399, 0xFFFF6B9A};
constexpr double kCornerRadius = 2;
// A rounded strip drawn as one triangle fan over its outline: three points on each corner.
constexpr int kOutlinePoints = 12;
// Twelve outline points fanned from the first give ten triangles, so 30 vertices per piece.
constexpr int kVerticesPerPiece = (kOutlinePoints - 2) * 3;

using Outline = std::array<QPointF, kOutlinePoints>;

Outline stripOutline(double length, double thickness) {
    // The radius shrinks to fit a short or thin strip: length 10 and thickness 5.5 keep r = 2,
    // with corner centres at (±3, ±0.75).
    const double r = std::min({kCornerRadius, length / 2, thickness / 2});
    const double hx = length / 2 - r;
    const double hy = thickness / 2 - r;
    const QPointF centres[] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
    constexpr double kQuarter = std::numbers::pi / 2;
    Outline outline;
    int n = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step < 3; ++step) {
            // Each corner walks 0, 45 and 90 degrees of its own quadrant. The points therefore run
            // round the convex outline in order, which the fan from point 0 needs.
            const double angle = kQuarter * corner + kQuarter * step / 2;
            outline[n++] = centres[corner] + QPointF(r * std::cos(angle), r * std::sin(angle));
        }
    }
    return outline;
}

}  // namespace

ConfettiCanvas::ConfettiCanvas(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag updatePaintNode is never called.
    setFlag(ItemHasContents);
    clock_.setStartValue(0.0);
    clock_.setEndValue(1.0);
    clock_.setDuration(kConfettiDurationMs);
    connect(&clock_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        Q_EMIT progressChanged();
        update();
    });
}

void ConfettiCanvas::setTrigger(int trigger) {
    if (trigger == trigger_) {
        return;
    }
    trigger_ = trigger;
    Q_EMIT triggerChanged();
    // The value an item is created with never plays.
    if (isComponentComplete() && trigger > 0) {
        burst();
    }
}

void ConfettiCanvas::setAccent(const QColor& color) {
    if (color == accent_) {
        return;
    }
    accent_ = color;
    Q_EMIT colorsChanged();
    update();
}

void ConfettiCanvas::setAccent2(const QColor& color) {
    if (color == accent2_) {
        return;
    }
    accent2_ = color;
    Q_EMIT colorsChanged();
    update();
}

void ConfettiCanvas::burst() {
    // A generator seeded from the global one, so each burst differs.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    pieces_ = makeConfettiPieces(random);
    // Stopping first makes a trigger during a burst restart it from 0 with the new pieces.
    clock_.stop();
    clock_.start();
}

QSGNode* ConfettiCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        // Sized once for every piece. The count never changes, so the buffer is only rewritten,
        // hence the stream pattern.
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(),
                                         kConfettiPieceCount * kVerticesPerPiece);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        geometry->setVertexDataPattern(QSGGeometry::StreamPattern);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // Indexed by colorIndex: the two accents first, then the fixed colours.
    const QColor colors[kConfettiColorCount] = {accent_, accent2_, QColor(kFixedColors[0]),
                                                QColor(kFixedColors[1]), QColor(kFixedColors[2])};
    auto* vertices = node->geometry()->vertexDataAsColoredPoint2D();
    int used = 0;
    for (const ConfettiPiece& piece : pieces_) {
        const ConfettiPose pose = confettiPose(piece, progress_, width(), height());
        if (!pose.visible) {
            continue;
        }
        // The modulo keeps any index within the five colours.
        const QColor& color = colors[piece.colorIndex % kConfettiColorCount];
        // The material wants premultiplied colours.
        const double alpha = pose.alpha;
        // For example, alpha 0.5 on a full red channel gives lround(127.5) = 128, and a is 128
        // too.
        const auto channel = [alpha](double c) {
            return static_cast<uchar>(std::lround(c * alpha * 255));
        };
        const uchar r = channel(color.redF());
        const uchar g = channel(color.greenF());
        const uchar b = channel(color.blueF());
        const uchar a = static_cast<uchar>(std::lround(alpha * 255));
        const Outline outline = stripOutline(piece.size, 0.55 * piece.size);
        const double c = std::cos(pose.rotation);
        const double s = std::sin(pose.rotation);
        // Rotates a point of the outline about the strip's centre, then moves it to the pose.
        const auto place = [&](const QPointF& p) {
            return QPointF(pose.x + p.x() * c - p.y() * s, pose.y + p.x() * s + p.y() * c);
        };
        const QPointF first = place(outline[0]);
        QPointF previous = place(outline[1]);
        // Triangle i joins point 0 with points i-1 and i.
        for (int i = 2; i < kOutlinePoints; ++i) {
            const QPointF next = place(outline[i]);
            for (const QPointF& p : {first, previous, next}) {
                vertices[used++].set(float(p.x()), float(p.y()), r, g, b, a);
            }
            previous = next;
        }
    }
    // Unused vertices collapse to nothing.
    for (int i = used; i < kConfettiPieceCount * kVerticesPerPiece; ++i) {
        vertices[i].set(0, 0, 0, 0, 0, 0);
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

}  // namespace korvane
