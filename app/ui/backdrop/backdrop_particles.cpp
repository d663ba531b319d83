#include "backdrop_particles.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <cmath>
#include <numbers>

namespace korvane {
namespace {

// Each disc: a fan of opaque triangles out to radius - 0.5 and a ring fading to radius + 0.5,
// which smooths the edge without multisampling.
constexpr int kSegments = 12;
constexpr int kVerticesPerDisc = kSegments * 9;

struct Unit {
    float cos[kSegments + 1];
    float sin[kSegments + 1];
    Unit() {
        for (int i = 0; i <= kSegments; ++i) {
            const double a = 2 * std::numbers::pi * i / kSegments;
            cos[i] = static_cast<float>(std::cos(a));
            sin[i] = static_cast<float>(std::sin(a));
        }
    }
};

const Unit& unit() {
    static const Unit u;
    return u;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void writeDisc(QSGGeometry::ColoredPoint2D*& v, QPointF c, float r, const QColor& colour,
               double alpha) {
    const float a = static_cast<float>(colour.alphaF() * alpha);
    // The vertex-colour material takes premultiplied colours.
    const auto red = static_cast<uchar>(std::lround(colour.redF() * a * 255));
    const auto green = static_cast<uchar>(std::lround(colour.greenF() * a * 255));
    const auto blue = static_cast<uchar>(std::lround(colour.blueF() * a * 255));
    const auto opaque = static_cast<uchar>(std::lround(a * 255));
    const float x = static_cast<float>(c.x());
    const float y = static_cast<float>(c.y());
    const float inner = std::max(0.0f, r - 0.5f);
    const float outer = r + 0.5f;
    const Unit& u = unit();
    for (int i = 0; i < kSegments; ++i) {
        const float ix0 = x + inner * u.cos[i], iy0 = y + inner * u.sin[i];
        const float ix1 = x + inner * u.cos[i + 1], iy1 = y + inner * u.sin[i + 1];
        const float ox0 = x + outer * u.cos[i], oy0 = y + outer * u.sin[i];
        const float ox1 = x + outer * u.cos[i + 1], oy1 = y + outer * u.sin[i + 1];
        (v++)->set(x, y, red, green, blue, opaque);
        (v++)->set(ix0, iy0, red, green, blue, opaque);
        (v++)->set(ix1, iy1, red, green, blue, opaque);
        (v++)->set(ix0, iy0, red, green, blue, opaque);
        (v++)->set(ox0, oy0, 0, 0, 0, 0);
        (v++)->set(ix1, iy1, red, green, blue, opaque);
        (v++)->set(ix1, iy1, red, green, blue, opaque);
        (v++)->set(ox0, oy0, 0, 0, 0, 0);
        (v++)->set(ox1, oy1, 0, 0, 0, 0);
    }
}

}  // namespace

BackdropParticles::BackdropParticles(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &BackdropParticles::coloursChanged, this, &QQuickItem::update);
}

void BackdropParticles::setModel(BackdropModel* model) {
    if (model_ == model) {
        return;
    }
    if (model_ != nullptr) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_ != nullptr) {
        connect(model_, &BackdropModel::frameChanged, this, &QQuickItem::update);
    }
    update();
    Q_EMIT modelChanged();
}

void BackdropParticles::setVignette(const QColor& colour) {
    if (colour == vignette_.colour) {
        return;
    }
    vignette_.colour = colour;
    Q_EMIT coloursChanged();
}

QSGNode* BackdropParticles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (model_ == nullptr || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    const auto& particles = model_->particles();
    const int vertexCount = static_cast<int>(particles.size()) * kVerticesPerDisc;
    if (node == nullptr) {
        node = new QSGGeometryNode;
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), vertexCount);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    auto* v = node->geometry()->vertexDataAsColoredPoint2D();
    const QSizeF area = size();
    const double t = model_->time();
    for (const BackdropParticle& p : particles) {
        const QPointF centre = BackdropModel::particleCentre(p, area, t, model_->parallax());
        const QColor colour = vignette_.seenThrough(
            mix(accent_, accent2_, p.phase / (2 * std::numbers::pi)), centre, area);
        writeDisc(v, centre, static_cast<float>(p.size), colour,
                  BackdropModel::particleAlpha(p, t, light_));
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

}  // namespace korvane
