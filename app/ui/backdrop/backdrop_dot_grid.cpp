/*
 * Draws a faint field of dots as one scene-graph node. dots() lays out grid positions with an
 * alpha that fades from the centre. Setters and size changes only mark the node stale and schedule
 * an update. updatePaintNode then paints each dot into its own cell of a sprite sheet, uploads the
 * sheet as a texture, and emits one textured quad per dot, clipped to the item.
 */
#include "backdrop_dot_grid.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureMaterial>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/scene/textured_quad.h"

namespace korvane {
namespace {

// A dot is painted in a cell of 4 x 4 pixels around the cell's middle corner, as it would be
// around its own whole-pixel centre; the cell's outer pixels stay clear, so a quad that stands
// between pixels blends its dot only with clear neighbours, as one large texture would.
constexpr int kCell = 4;
// With 64 cells per row the sheet is always 256 pixels wide; its row count grows with the number
// of dots.
constexpr int kCellsPerRow = 64;

// The node owns its geometry, material and texture as members, so all three go when the node is
// deleted. The geometry starts with no vertices.
struct GridNode : QSGGeometryNode {
    QSGGeometry geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    QSGTextureMaterial material;
    std::unique_ptr<QSGTexture> texture;

    GridNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry);
        setMaterial(&material);
    }
};

}  // namespace

BackdropDotGrid::BackdropDotGrid(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

QList<BackdropDotGrid::Dot> BackdropDotGrid::dots(QSizeF size, bool light) {
    const double w = size.width();
    const double h = size.height();
    // Alpha falls linearly from the peak at the centre to zero at the reach, and dots beyond the
    // reach are skipped. For example, an item of 1000 x 600 has a reach of 620, so a dot 310 from
    // the centre of a dark grid gets (1 - 0.5) * 0.10 = 0.05.
    const double reach = 0.62 * std::max(w, h);
    const QPointF centre(w / 2, h / 2);
    const double peak = light ? 0.09 : 0.10;
    QList<Dot> result;
    // An empty item has no reach and so no dots, which removes the node.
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
    redraw();
    Q_EMIT dotColorChanged();
}

void BackdropDotGrid::setLight(bool light) {
    if (light == light_) {
        return;
    }
    light_ = light;
    redraw();
    Q_EMIT lightChanged();
}

void BackdropDotGrid::setVignette(const QColor& colour) {
    if (colour == vignette_.colour) {
        return;
    }
    vignette_.colour = colour;
    redraw();
    Q_EMIT vignetteChanged();
}

void BackdropDotGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        redraw();
    }
}

void BackdropDotGrid::redraw() {
    stale_ = true;
    update();
}

QSGNode* BackdropDotGrid::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<GridNode*>(old);
    if (node != nullptr && !stale_) {
        return node;
    }
    stale_ = false;
    const QList<Dot> grid = dots(size(), light_);
    if (grid.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (node == nullptr) {
        node = new GridNode;
    }

    const int count = static_cast<int>(grid.size());
    // Rows are rounded up: for example, 150 dots need 3 rows, a sheet of 256 x 12 pixels.
    const int rows = (count + kCellsPerRow - 1) / kCellsPerRow;
    QImage sheet(kCellsPerRow * kCell, rows * kCell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor colour = dotColor_;
        const double base = dotColor_.alphaF();
        for (int i = 0; i < count; ++i) {
            // Each dot's alpha scales the colour's own alpha, and the vignette is then applied at
            // the dot's position in the item.
            colour.setAlphaF(static_cast<float>(base * grid[i].alpha));
            painter.setBrush(vignette_.seenThrough(colour, grid[i].centre, size()));
            painter.drawEllipse(QPointF((i % kCellsPerRow) * kCell + kCell / 2,
                                        (i / kCellsPerRow) * kCell + kCell / 2),
                                kRadius, kRadius);
        }
    }
    node->texture.reset(window()->createTextureFromImage(sheet));
    node->material.setTexture(node->texture.get());
    node->material.setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);

    // Each dot's quad, cut to the item as the grid's edge cuts a dot.
    node->geometry.allocate(count * 6);
    // Each dot takes six vertices, forming two triangles in DrawTriangles mode.
    auto* v = node->geometry.vertexDataAsTexturedPoint2D();
    const QRectF area(QPointF(0, 0), size());
    const double scaleX = 1.0 / sheet.width();
    const double scaleY = 1.0 / sheet.height();
    for (int i = 0; i < count; ++i) {
        const QRectF quad(grid[i].centre - QPointF(kCell / 2, kCell / 2), QSizeF(kCell, kCell));
        const QRectF shown = quad & area;
        const QPointF cell((i % kCellsPerRow) * kCell, (i / kCellsPerRow) * kCell);
        // The texture rectangle is shifted by whatever the clip cut off the quad's top-left, then
        // normalised by the sheet size. For example, a quad starting 3 pixels left of the item
        // samples its cell from column 3 onward.
        const QRectF tex(cell + (shown.topLeft() - quad.topLeft()), shown.size());
        v = writeTexturedQuad(v, shown,
                              QRectF(tex.left() * scaleX, tex.top() * scaleY, tex.width() * scaleX,
                                     tex.height() * scaleY));
    }
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    ++recordCount_;
    Q_EMIT recorded();
    return node;
}

}  // namespace korvane
