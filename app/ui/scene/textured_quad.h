#pragma once

#include <QRectF>
#include <QSGGeometry>

namespace korvane {

// Writes `quad` as two triangles (six vertices) that sample `texture`, given in texture
// coordinates (0..1). Returns the vertex after them.
QSGGeometry::TexturedPoint2D* writeTexturedQuad(QSGGeometry::TexturedPoint2D* vertex,
                                                const QRectF& quad, const QRectF& texture);

}  // namespace korvane
