/*
 * Renders the model's particles as one geometry node whose material carries each particle's
 * centre, radius and premultiplied colour as uniforms. BackdropParticles schedules a repaint on
 * every model frame and every colour change. updatePaintNode rewrites the quads only when the
 * item's size changes; otherwise it refills the uniform block. Each particle's colour is mixed
 * between the two accents by its phase, then towards the vignette colour by how far the vignette
 * has risen at its centre. The shaders read each vertex's particle index to find its entry in the
 * arrays.
 */
#include "backdrop_particles.h"

#include <QSGGeometryNode>
#include <QSGMaterial>

#include <cstring>

#include "ui/backdrop/backdrop_vignette.h"

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

// The shaders' arrays hold this many particles.
constexpr int kParticles = 46;
// updatePaintNode reads exactly kParticles entries from the model's list and fills arrays of that
// size, so the two counts must stay equal.
static_assert(BackdropModel::kParticleCount == kParticles);

// Attribute 1 carries the particle index as a float; it is the same for all four corners of a
// particle's quad.
struct ParticleVertex {
    float x, y;  // a corner of the bounds
    float index;
};

const QSGGeometry::AttributeSet& particleAttributes() {
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 1, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute)};
    // Two attributes at a stride of 12 bytes: two floats of position and one float of index.
    static const QSGGeometry::AttributeSet set = {2, sizeof(ParticleVertex), attributes};
    return set;
}

// Linear mix narrowed to float. Share 0 gives from and 1 gives to; for example, mix(0.2, 0.6,
// 0.25) = 0.3.
float mix(double from, double to, double share) {
    return static_cast<float>(from + (to - from) * share);
}

// The shader's uniform block after the matrix and the opacity.
struct ParticleUniforms {
    float itemSize[2];
    // Four floats per particle: x, y, outer radius, and a fourth float that updatePaintNode always
    // sets to 0.
    float place[kParticles][4];   // centre, outer radius
    float colour[kParticles][4];  // premultiplied
};

class ParticleMaterial : public QSGMaterial {
public:
    // Full matrix: the shader places the discs itself, so the renderer must not merge them into
    // a batch by rewriting their vertices.
    ParticleMaterial() { setFlag(Blending | RequiresFullMatrix); }

    // One static type shared by all instances, so the renderer treats every particle material as
    // the same kind.
    QSGMaterialType* type() const override {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Byte-wise comparison of the whole uniform block; two nodes compare equal only when every
    // centre, radius and colour matches.
    int compare(const QSGMaterial* other) const override {
        return std::memcmp(&uniforms, &static_cast<const ParticleMaterial*>(other)->uniforms,
                           sizeof uniforms);
    }

    ParticleUniforms uniforms{};
};

class ParticleShader : public QSGMaterialShader {
public:
    ParticleShader() {
        setShaderFileName(VertexStage,
                          u":/korvane/ui/backdrop/shaders/backdrop_particles.vert.qsb"_s);
        setShaderFileName(FragmentStage,
                          u":/korvane/ui/backdrop/shaders/backdrop_particles.frag.qsb"_s);
    }

    // The byte offsets must match the shader's uniform block: a 64-byte matrix at 0, opacity at
    // 64, and this block at 72, with bytes 68 to 71 left untouched. Returning true uploads the
    // data on every call.
    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
        char* data = state.uniformData()->data();
        std::memcpy(data, state.combinedMatrix().constData(), 64);
        const float opacity = state.opacity();
        std::memcpy(data + 64, &opacity, 4);
        const auto* material = static_cast<ParticleMaterial*>(newMaterial);
        std::memcpy(data + 72, &material->uniforms, sizeof(ParticleUniforms));
        return true;
    }
};

// Each call returns a new shader, which the scene graph then owns.
QSGMaterialShader* ParticleMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new ParticleShader;
}

struct ParticleNode : QSGGeometryNode {
    // The geometry starts empty. Sixteen-bit indices are enough, since at most 46 × 4 = 184
    // vertices exist.
    QSGGeometry geometry{particleAttributes(), 0, 0, QSGGeometry::UnsignedShortType};
    ParticleMaterial material;
    QSizeF size;

    ParticleNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        // Geometry and material are members of the node, so they live and die with it without
        // ownership flags.
        setGeometry(&geometry);
        setMaterial(&material);
    }

    // One quad a particle, all at the corners of bounds larger than anywhere a particle can
    // stray (sway, lean and radius), which is what the renderer takes for their extent.
    void write() {
        // 4 vertices and 6 indices per particle: 184 vertices and 276 indices.
        geometry.allocate(kParticles * 4, kParticles * 6);
        // The margin covers the sideways sway (0.012 of the width) plus 40 px. Example: a width of
        // 1000 gives a margin of 52, so the quads span from −52 to 1052.
        const double margin = 0.012 * size.width() + 40;
        const float left = static_cast<float>(-margin);
        const float top = static_cast<float>(-margin);
        const float right = static_cast<float>(size.width() + margin);
        const float bottom = static_cast<float>(size.height() + margin);
        // Corners in the order top-left, top-right, bottom-left, bottom-right. Indices 0,1,2 and
        // 1,3,2 below make two triangles from them.
        const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        auto* v = static_cast<ParticleVertex*>(geometry.vertexData());
        quint16* index = geometry.indexDataAsUShort();
        for (int i = 0; i < kParticles; ++i) {
            for (const auto& corner : corners) {
                *v++ = {corner[0], corner[1], static_cast<float>(i)};
            }
            // The highest first index is 45 × 4 = 180, and 183 fits a quint16.
            const auto first = static_cast<quint16>(i * 4);
            for (const int k : {0, 1, 2, 1, 3, 2}) {
                *index++ = static_cast<quint16>(first + k);
            }
        }
        // Marks the rewritten vertices and indices for upload.
        markDirty(DirtyGeometry);
    }
};

}  // namespace

BackdropParticles::BackdropParticles(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    // The colour properties are MEMBER properties with no setter, so their notify signal is what
    // schedules the repaint.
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
    // Repaints even when the model becomes null, so updatePaintNode can delete the node.
    update();
    Q_EMIT modelChanged();
}

QSGNode* BackdropParticles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // With no model or an empty item the node is deleted, and a later call builds a fresh one.
    if (model_ == nullptr || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    // This item only ever returns ParticleNode, so any non-null old node is one.
    auto* node = static_cast<ParticleNode*>(old);
    if (node == nullptr) {
        node = new ParticleNode;
    }
    // A new node's size is an invalid QSizeF, so the first pass always writes the quads.
    if (size() != node->size) {
        node->size = size();
        node->write();
    }
    ParticleUniforms& u = node->material.uniforms;
    u.itemSize[0] = static_cast<float>(width());
    u.itemSize[1] = static_cast<float>(height());
    const double t = model_->time();
    const QPointF lean = model_->parallax();
    const QList<BackdropParticle>& particles = model_->particles();
    for (int i = 0; i < kParticles; ++i) {
        // Assumes the model's list holds kParticles entries, which makeParticles always supplies.
        const BackdropParticle& p = particles[i];
        const QPointF centre = BackdropModel::particleCentre(p, size(), t, lean);
        // Between the accents by its phase, then as it shows through the vignette.
        const double share = p.phase / BackdropParticle::kFullPhase;
        // The same mix weight as BackdropVignette::seenThrough. Example: vignette alpha 0.8 at
        // strength 0.5 moves the colour 40% towards the vignette's colour.
        const double veiled = vignette_.alphaF() * BackdropVignette::strength(centre, size());
        const float tint[3] = {mix(accent_.redF(), accent2_.redF(), share),
                               mix(accent_.greenF(), accent2_.greenF(), share),
                               mix(accent_.blueF(), accent2_.blueF(), share)};
        // The accents' mixed alpha times the pulsing particle alpha. The colour channels below are
        // premultiplied by it.
        const float alpha = mix(accent_.alphaF(), accent2_.alphaF(), share) *
                            static_cast<float>(BackdropModel::particleAlpha(p, t, light_));
        u.colour[i][0] = mix(tint[0], vignette_.redF(), veiled) * alpha;
        u.colour[i][1] = mix(tint[1], vignette_.greenF(), veiled) * alpha;
        u.colour[i][2] = mix(tint[2], vignette_.blueF(), veiled) * alpha;
        u.colour[i][3] = alpha;
        u.place[i][0] = static_cast<float>(centre.x());
        u.place[i][1] = static_cast<float>(centre.y());
        // The outer radius sits half a pixel beyond the particle's size.
        u.place[i][2] = static_cast<float>(p.size + 0.5);
        u.place[i][3] = 0;
    }
    // The uniforms were changed in place, so the node must report a material change before the
    // renderer picks them up.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace korvane
