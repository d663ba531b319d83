/*
 * Emits a rectangle as two triangles: top-left, top-right, bottom-left, then top-right,
 * bottom-right, bottom-left. Each vertex carries the matching corner of the texture rectangle.
 */
#include "textured_quad.h"

namespace korvane {

QSGGeometry::TexturedPoint2D* writeTexturedQuad(QSGGeometry::TexturedPoint2D* vertex,
                                                const QRectF& quad, const QRectF& texture) {
    const auto x0 = float(quad.left());
    const auto y0 = float(quad.top());
    const auto x1 = float(quad.right());
    const auto y1 = float(quad.bottom());
    const auto u0 = float(texture.left());
    const auto v0 = float(texture.top());
    const auto u1 = float(texture.right());
    const auto v1 = float(texture.bottom());
    (vertex++)->set(x0, y0, u0, v0);
    (vertex++)->set(x1, y0, u1, v0);
    (vertex++)->set(x0, y1, u0, v1);
    (vertex++)->set(x1, y0, u1, v0);
    (vertex++)->set(x1, y1, u1, v1);
    (vertex++)->set(x0, y1, u0, v1);
    // The returned pointer lets callers write several quads back to back into one vertex buffer.
    return vertex;
}

}  // namespace korvane
