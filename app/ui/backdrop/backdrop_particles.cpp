#include "backdrop_particles.h"

#include <QSGGeometryNode>
#include <QSGMaterial>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The geometry is rebased this often, so the shader's time stays where a float keeps
// sub-millisecond steps.
constexpr double kEpochSeconds = 512;

struct ParticleVertex {
    float x, y;       // a corner of the bounds
    float motion[4];  // x and y as fractions of the area at the epoch, speed, depth
    float shape[4];   // radius, sway and pulse phases at the epoch, share of accent2
};

const QSGGeometry::AttributeSet& particleAttributes() {
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute)};
    static const QSGGeometry::AttributeSet set = {3, sizeof(ParticleVertex), attributes};
    return set;
}

// The shader's uniform block after the matrix and the opacity.
struct ParticleUniforms {
    float time;
    float itemSize[2];
    float parallax[2];
    float peakAlpha;
    float padding;
    float accent[4];
    float accent2[4];
    float vignette[4];
};

void setColour(float (&target)[4], const QColor& colour) {
    target[0] = colour.redF();
    target[1] = colour.greenF();
    target[2] = colour.blueF();
    target[3] = colour.alphaF();
}

class ParticleMaterial : public QSGMaterial {
public:
    // Full matrix: the shader places the discs itself, so the renderer must not merge them into
    // a batch by rewriting their vertices.
    ParticleMaterial() { setFlag(Blending | RequiresFullMatrix); }

    QSGMaterialType* type() const override {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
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

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
        char* data = state.uniformData()->data();
        std::memcpy(data, state.combinedMatrix().constData(), 64);
        const float opacity = state.opacity();
        std::memcpy(data + 64, &opacity, 4);
        const auto* material = static_cast<ParticleMaterial*>(newMaterial);
        std::memcpy(data + 68, &material->uniforms, sizeof(ParticleUniforms));
        return true;
    }
};

QSGMaterialShader* ParticleMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new ParticleShader;
}

struct ParticleNode : QSGGeometryNode {
    QSGGeometry geometry{particleAttributes(), 0, 0, QSGGeometry::UnsignedShortType};
    ParticleMaterial material;
    double epoch = -1;
    QSizeF size;

    ParticleNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry);
        setMaterial(&material);
    }

    // One quad a particle, all at the corners of bounds larger than anywhere a particle can
    // stray (sway, lean and radius), which is what the renderer takes for their extent.
    void write(const QList<BackdropParticle>& particles) {
        const int count = static_cast<int>(particles.size());
        geometry.allocate(count * 4, count * 6);
        const double margin = 0.012 * size.width() + 40;
        const float left = static_cast<float>(-margin);
        const float top = static_cast<float>(-margin);
        const float right = static_cast<float>(size.width() + margin);
        const float bottom = static_cast<float>(size.height() + margin);
        const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        auto* v = static_cast<ParticleVertex*>(geometry.vertexData());
        quint16* index = geometry.indexDataAsUShort();
        for (int i = 0; i < count; ++i) {
            const BackdropParticle& p = particles[i];
            const double y = std::fmod(std::fmod(p.y - p.speed * epoch, 1.0) + 1.0, 1.0);
            const ParticleVertex base{0,
                                      0,
                                      {static_cast<float>(p.x), static_cast<float>(y),
                                       static_cast<float>(p.speed), static_cast<float>(p.depth)},
                                      {static_cast<float>(p.size),
                                       static_cast<float>(std::fmod(p.phase + 0.4 * epoch, kTwoPi)),
                                       static_cast<float>(std::fmod(p.phase + 1.4 * epoch, kTwoPi)),
                                       static_cast<float>(p.phase / kTwoPi)}};
            for (const auto& corner : corners) {
                *v = base;
                v->x = corner[0];
                v->y = corner[1];
                ++v;
            }
            const auto first = static_cast<quint16>(i * 4);
            for (const int k : {0, 1, 2, 1, 3, 2}) {
                *index++ = static_cast<quint16>(first + k);
            }
        }
        markDirty(DirtyGeometry);
    }
};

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

QSGNode* BackdropParticles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (model_ == nullptr || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<ParticleNode*>(old);
    if (node == nullptr) {
        node = new ParticleNode;
    }
    const double t = model_->time();
    const double epoch = std::floor(t / kEpochSeconds) * kEpochSeconds;
    if (epoch != node->epoch || size() != node->size) {
        node->epoch = epoch;
        node->size = size();
        node->write(model_->particles());
    }
    ParticleUniforms& u = node->material.uniforms;
    u.time = static_cast<float>(t - epoch);
    u.itemSize[0] = static_cast<float>(width());
    u.itemSize[1] = static_cast<float>(height());
    u.parallax[0] = static_cast<float>(model_->parallax().x());
    u.parallax[1] = static_cast<float>(model_->parallax().y());
    u.peakAlpha = light_ ? 0.3f : 0.22f;
    setColour(u.accent, accent_);
    setColour(u.accent2, accent2_);
    setColour(u.vignette, vignette_);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace korvane
