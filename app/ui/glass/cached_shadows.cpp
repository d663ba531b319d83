/*
 * Draws a QML item's box shadows from one cached image. The setters and size changes turn the
 * QVariantMap list into BoxShadowStyle values, set stale_ and schedule a frame. While stale_ is
 * set, updatePaintNode repaints the image with paintBoxShadows and uploads it as a linearly
 * filtered texture. It then draws only the image's non-clear part, less the optional hole inside
 * the box, as textured quads. ShadowMaterial and ShadowShader pass the texture and the box's
 * geometry to the shaders.
 */
#include "cached_shadows.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "ui/scene/textured_quad.h"

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

// What the shader needs besides the texture, laid out as its uniform block after the matrix
// and the opacity.
struct ShadowUniforms {
    // All in item pixels: itemSize is the whole image's extent, box the box's position within it
    // and its size, and cut is 1 with outsideOnly, else 0.
    float itemSize[2];
    float box[4];
    float radius;
    float cut;
};

class ShadowMaterial : public QSGMaterial {
public:
    // Blending, since the shadows are translucent.
    ShadowMaterial() { setFlag(Blending); }

    QSGMaterialType* type() const override {
        // One type for all instances, so every shadow material shares a shader.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Orders by texture, then by the uniform bytes, so only materials equal in both compare as 0.
    int compare(const QSGMaterial* other) const override {
        const auto* o = static_cast<const ShadowMaterial*>(other);
        if (texture != o->texture) {
            return texture < o->texture ? -1 : 1;
        }
        return std::memcmp(&uniforms, &o->uniforms, sizeof uniforms);
    }

    QSGTexture* texture = nullptr;
    ShadowUniforms uniforms{};
};

class ShadowShader : public QSGMaterialShader {
public:
    ShadowShader() {
        setShaderFileName(VertexStage, u":/korvane/ui/glass/shaders/cached_shadow.vert.qsb"_s);
        setShaderFileName(FragmentStage, u":/korvane/ui/glass/shaders/cached_shadow.frag.qsb"_s);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
        QByteArray* buffer = state.uniformData();
        char* data = buffer->data();
        // Block layout: the 4×4 matrix in bytes 0–63, opacity at 64, and ShadowUniforms from 72,
        // the 8-byte boundary its leading float pair needs.
        std::memcpy(data, state.combinedMatrix().constData(), 64);
        const float opacity = state.opacity();
        std::memcpy(data + 64, &opacity, 4);
        const auto* material = static_cast<ShadowMaterial*>(newMaterial);
        std::memcpy(data + 72, &material->uniforms, sizeof(ShadowUniforms));
        // Always reports a change, so the block is uploaded each time.
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial*) override {
        auto* material = static_cast<ShadowMaterial*>(newMaterial);
        // Pending uploads of the texture are committed before it is bound.
        material->texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = material->texture;
    }
};

QSGMaterialShader* ShadowMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new ShadowShader;
}

struct ShadowNode : QSGGeometryNode {
    // Holds no vertices until updatePaintNode allocates them. The node holds geometry and material
    // by value, so no ownership flags are set.
    QSGGeometry geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    ShadowMaterial material;
    // Each repaint's texture replaces the last one here and is deleted with the node.
    std::unique_ptr<QSGTexture> texture;

    ShadowNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry);
        setMaterial(&material);
    }
};

// A missing number reads as 0.
BoxShadowStyle styleFrom(const QVariantMap& shadow) {
    return {shadow.value(u"color"_s).value<QColor>(),
            QPointF(shadow.value(u"offsetX"_s).toReal(), shadow.value(u"offsetY"_s).toReal()),
            shadow.value(u"blur"_s).toReal(), shadow.value(u"spread"_s).toReal()};
}

// The rectangle of the image's texels that are not clear, in `outer`'s coordinates, grown by
// what smooth scaling blends into its neighbours; empty if all are clear.
QRectF paintedPart(const QImage& image, const QRectF& outer) {
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // A texel counts as clear only if all four of its bytes are zero.
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    const qreal texelWidth = outer.width() / image.width();
    const qreal texelHeight = outer.height() / image.height();
    // Grown by one texel before the first and after the last painted one: texels 10 to 20 of 100
    // over a width of 200 give left + 18 to left + 44.
    const QRectF part(
        QPointF(outer.left() + (left - 1) * texelWidth, outer.top() + (top - 1) * texelHeight),
        QPointF(outer.left() + (right + 2) * texelWidth, outer.top() + (bottom + 2) * texelHeight));
    return part & outer;
}

// The quads of `outer` less `hole`, as triangles.
QList<QRectF> frameAround(const QRectF& outer, QRectF hole) {
    // An empty hole, or one wholly outside outer, leaves outer whole.
    hole &= outer;
    if (hole.isEmpty()) {
        return {outer};
    }
    // Full-width bands above and below the hole, then the strips to its left and right. A band has
    // zero size where the hole meets outer's edge.
    return {QRectF(outer.left(), outer.top(), outer.width(), hole.top() - outer.top()),
            QRectF(outer.left(), hole.bottom(), outer.width(), outer.bottom() - hole.bottom()),
            QRectF(outer.left(), hole.top(), hole.left() - outer.left(), hole.height()),
            QRectF(hole.right(), hole.top(), outer.right() - hole.right(), hole.height())};
}

}  // namespace

CachedShadows::CachedShadows(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void CachedShadows::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius)) {
        return;
    }
    radius_ = radius;
    repaint();
    Q_EMIT radiusChanged();
}

void CachedShadows::setShadows(const QVariantList& shadows) {
    if (shadows == shadows_) {
        return;
    }
    QList<BoxShadowStyle> styles;
    for (const QVariant& shadow : shadows) {
        styles.append(styleFrom(shadow.toMap()));
    }
    shadows_ = shadows;
    // The list is stored even when only its form changed, but the image is repainted only when the
    // parsed styles differ.
    if (styles != styles_) {
        styles_ = styles;
        repaint();
    }
    Q_EMIT shadowsChanged();
}

void CachedShadows::setOutsideOnly(bool outsideOnly) {
    if (outsideOnly_ == outsideOnly) {
        return;
    }
    outsideOnly_ = outsideOnly;
    repaint();
    Q_EMIT outsideOnlyChanged();
}

void CachedShadows::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the image, since it is painted in the item's own coordinates.
    if (newGeometry.size() != oldGeometry.size()) {
        repaint();
    }
}

void CachedShadows::repaint() {
    // updatePaintNode clears this once it repaints.
    stale_ = true;
    update();
}

QSGNode* CachedShadows::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<ShadowNode*>(old);
    // Frames between changes reuse the node, texture and all.
    if (node != nullptr && !stale_) {
        return node;
    }
    stale_ = false;
    // With no visible shadow, or no shadow at all, the node is removed.
    const bool shown = std::any_of(styles_.cbegin(), styles_.cend(),
                                   [](const BoxShadowStyle& s) { return s.color.alpha() > 0; });
    if (!shown) {
        delete node;
        return nullptr;
    }
    if (node == nullptr) {
        node = new ShadowNode;
    }

    // Inside the box, less what its corners' rounding and edge smoothing take, nothing is drawn
    // at all: those pixels cost neither a read of the texture nor a blend, and those of the
    // image beyond the reach of its smooth scaling are not even painted.
    const QRectF box(0, 0, width(), height());
    QRectF hole;
    if (outsideOnly_) {
        // 0.2929 is 1 - 1/√2, how far a corner arc's 45-degree point lies in from the corner on
        // each axis. The hole's corners therefore sit on the arc, and one more pixel allows for
        // edge smoothing. Radius 16 gives 5.69.
        const qreal inset = 0.2929 * std::min({radius_, width() / 2, height() / 2}) + 1;
        hole = box.adjusted(inset, inset, -inset, -inset);
    }
    const int margin = boxShadowMargin(styles_);
    const int scale = boxShadowScale(styles_);
    // Two texels narrower on each side, so the texels that linear filtering reads at the hole's
    // edge are still painted. With no hole, or a small one, the result is invalid and nothing is
    // skipped.
    const QRectF unused = hole.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    const QImage image = paintBoxShadows(size(), radius_, styles_, margin, scale,
                                         unused.isValid() ? unused : QRectF());
    // The image covers the box's size rounded up to whole pixels, so that its texels stand on the
    // window's pixels. Only the part of it that is not clear is drawn: a blurred shadow fades out
    // well within its margin, most of all on the side away from its offset.
    const QRectF outer(-margin, -margin, std::ceil(width()) + 2 * margin,
                       std::ceil(height()) + 2 * margin);
    // drawn lies in outer's coordinates, which are the item's.
    const QRectF drawn = paintedPart(image, outer);
    if (drawn.isEmpty()) {
        delete node;
        return nullptr;
    }
    // Replacing the texture deletes the previous one.
    node->texture.reset(window()->createTextureFromImage(image));
    node->texture->setFiltering(QSGTexture::Linear);
    node->material.texture = node->texture.get();

    ShadowUniforms& u = node->material.uniforms;
    u = {{float(outer.width()), float(outer.height())},
         {float(margin), float(margin), float(box.width()), float(box.height())},
         float(radius_),
         outsideOnly_ ? 1.0f : 0.0f};

    const QList<QRectF> quads = frameAround(drawn, hole.isValid() ? hole : QRectF());
    // Six vertices, two triangles, per quad.
    node->geometry.allocate(static_cast<int>(quads.size()) * 6);
    auto* v = node->geometry.vertexDataAsTexturedPoint2D();
    for (const QRectF& quad : quads) {
        // Maps the quad into outer's 0-to-1 range. For an outer starting at -54 and 208 wide, a
        // quad starting at 0 gives u = 54/208 ≈ 0.26.
        const QRectF texture((quad.left() - outer.left()) / outer.width(),
                             (quad.top() - outer.top()) / outer.height(),
                             quad.width() / outer.width(), quad.height() / outer.height());
        v = writeTexturedQuad(v, quad, texture);
    }
    // Both geometry and material change on every repaint.
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

}  // namespace korvane
