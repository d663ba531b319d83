/*
 * Draws a theme's miniature launcher as a single scene-graph quad. On the GUI thread, palette,
 * radius, size, scene and pixel-ratio changes mark the chrome stale and ask for a polish, and
 * updatePolish then paints the chrome and the rounded cut into images once. On the render thread,
 * updatePaintNode turns fresh images into textures and recomputes the glow profiles. On every call
 * it also fills the uniform block with colours, sizes and the drift, which the custom material
 * hands to the shader at a fixed std140 layout. Changing t or animate only schedules a new frame
 * and never repaints.
 */
#include "mini_launcher.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "ui/scene/textured_quad.h"

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

// Scales the colour's own alpha rather than replacing it: a colour already at alpha 0.6, given
// 0.5, ends at 0.3.
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

// Leaves the painter with no pen and this brush, so a later outlined shape must set its pen again.
void fillRound(QPainter& p, const QRectF& r, double radius, const QBrush& brush) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

// A glow's strength is kept at this many even steps out to its reach, and linear between them.
constexpr int kGlowSteps = 12;

// The shader's uniform block after the matrix and the opacity; lengths in the item's pixels.
struct MiniUniforms {
    float paintSize[2];  // the chrome's texture in item pixels, which the quad covers
    float itemSize[2];
    float drift;
    // Pads drift to a pair so that background starts at byte 96 of the block, a 16-byte boundary
    // as std140 needs for a vec4.
    float unused0;
    float background[4];
    float surface[4];
    float glow1[4];  // premultiplied
    float glow2[4];
    float glowCentres[4];  // at rest: glow 1, glow 2
    float glowReach[2];
    // Pads so that the profile array starts at byte 192; std140 gives each array element a full,
    // 16-byte-aligned vec4.
    float unused1[2];
    // Thirteen steps, 0 to kGlowSteps: glow 1's share is in the first component and glow 2's in
    // the second, while the other two stay zero from the value-initialisation.
    float profile[kGlowSteps + 1][4];  // each glow's share of its colour at each step: x, y
};
// The shaders' block, std140, ends at byte 400.
static_assert(72 + sizeof(MiniUniforms) == 400);

// Writes the colour premultiplied by its alpha: pure red at half alpha becomes 0.5, 0, 0, 0.5.
void put(float (&to)[4], const QColor& colour) {
    const float a = colour.alphaF();
    to[0] = colour.redF() * a;
    to[1] = colour.greenF() * a;
    to[2] = colour.blueF() * a;
    to[3] = a;
}

// A disc of radius r blurred with deviation sigma, as its share at even steps from its centre
// out to three deviations past its rim, where it ends.
template <typename Put>
void blurredDisc(double r, double sigma, Put put) {
    // Reach is the radius plus three deviations, the same sum updatePaintNode writes to glowReach.
    const double reach = r + 3 * sigma;
    const auto coverage = [&](double d) {
        // The blurred edge's coverage at distance d: 0.5 at the rim, nearing 1 inside it and 0
        // outside it.
        return 0.5 * std::erfc((d - r) / (sigma * std::numbers::sqrt2));
    };
    // Dividing by the centre's coverage makes step 0 exactly 1. With r 34 and sigma 20 the peak is
    // about 0.955, so the rim's share is about 0.52.
    const double peak = coverage(0);
    // The last step is forced to 0, so the glow ends exactly at its reach rather than at a small
    // leftover (about 0.0014 for those numbers).
    for (int i = 0; i <= kGlowSteps; ++i) {
        put(i,
            i == kGlowSteps ? 0.0f : static_cast<float>(coverage(reach * i / kGlowSteps) / peak));
    }
}

class MiniMaterial : public QSGMaterial {
public:
    // Blending is on, so any alpha the shader writes mixes with what lies beneath the item.
    MiniMaterial() { setFlag(Blending); }

    QSGMaterialType* type() const override {
        // Every MiniMaterial returns this one static type, so all of them share one shader and can
        // be ordered by compare.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Orders first by the texture pointers, then by the uniforms' raw bytes; two materials with
    // the same textures and identical values compare equal.
    int compare(const QSGMaterial* other) const override {
        const auto* o = static_cast<const MiniMaterial*>(other);
        if (chrome != o->chrome) {
            return chrome < o->chrome ? -1 : 1;
        }
        if (cut != o->cut) {
            return cut < o->cut ? -1 : 1;
        }
        return std::memcmp(&uniforms, &o->uniforms, sizeof uniforms);
    }

    QSGTexture* chrome = nullptr;
    QSGTexture* cut = nullptr;
    MiniUniforms uniforms{};
};

class MiniShader : public QSGMaterialShader {
public:
    MiniShader() {
        setShaderFileName(VertexStage,
                          u":/korvane/features/theme_picker/shaders/mini_launcher.vert.qsb"_s);
        setShaderFileName(FragmentStage,
                          u":/korvane/features/theme_picker/shaders/mini_launcher.frag.qsb"_s);
    }

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
        char* data = state.uniformData()->data();
        // The matrix goes at byte 0 and the opacity at 64. Bytes 68 to 71 are not written, and the
        // material's block starts at 72, the offset the static_assert checks.
        std::memcpy(data, state.combinedMatrix().constData(), 64);
        const float opacity = state.opacity();
        std::memcpy(data + 64, &opacity, 4);
        const auto* material = static_cast<MiniMaterial*>(newMaterial);
        std::memcpy(data + 72, &material->uniforms, sizeof(MiniUniforms));
        // Always reports a change, so the uniform data is taken again at every draw with this
        // shader.
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture,
                            QSGMaterial* newMaterial, QSGMaterial*) override {
        auto* material = static_cast<MiniMaterial*>(newMaterial);
        // Binding 1 takes the chrome and any other binding takes the cut. Committing first applies
        // any pending upload of the image before it is sampled.
        QSGTexture* image = binding == 1 ? material->chrome : material->cut;
        image->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = image;
    }
};

QSGMaterialShader* MiniMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new MiniShader;
}

struct MiniNode : QSGGeometryNode {
    // Six vertices, drawn as two separate triangles, which writeTexturedQuad fills.
    QSGGeometry geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 6};
    MiniMaterial material;
    // The node owns both textures and the material only points at them, so both go when the node
    // is deleted.
    std::unique_ptr<QSGTexture> chrome;
    std::unique_ptr<QSGTexture> cut;

    MiniNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry);
        setMaterial(&material);
    }
};

}  // namespace

MiniLauncher::MiniLauncher(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag updatePaintNode is never called.
    setFlag(ItemHasContents);
}

double MiniLauncher::drift(double t, bool animate) {
    // One full swing per unit of t. With animate, t = 0.25 gives 9 px and t = 0.75 gives -9 px;
    // without it the swing is ±3 px.
    return std::sin(2 * std::numbers::pi * t) * (animate ? 9 : 3);
}

QImage MiniLauncher::paintChrome(const LauncherPalette& palette, QSizeF size, qreal dpr) {
    const double W = size.width();
    const double H = size.height();
    // Rounded up to whole device pixels: 100.3 px at dpr 1.5 is 150.45, so the image is 151 pixels
    // wide. Because the image carries the ratio, the painting below uses item pixels.
    QImage chrome(qCeil(W * dpr), qCeil(H * dpr), QImage::Format_ARGB32_Premultiplied);
    chrome.setDevicePixelRatio(dpr);
    // A new QImage's pixels are undefined, so clearing it keeps everything outside the shapes
    // transparent.
    chrome.fill(Qt::transparent);
    QPainter p(&chrome);
    p.setRenderHint(QPainter::Antialiasing);
    // A width of 0 makes a cosmetic pen, one device pixel wide at any ratio.
    const QPen hairline(palette.border, 0);
    // Sidebar and its menu pills; the second pill is the current page.
    p.setPen(hairline);
    p.setBrush(palette.glassStrong);
    // The sidebar spans 0.78 W to 0.94 W. The pills inside it start at 0.8 W and step 0.13 H down
    // from 0.16 H.
    p.drawRoundedRect(QRectF(0.78 * W, 0.08 * H, 0.16 * W, 0.84 * H), 8, 8);
    for (int i = 0; i < 4; ++i) {
        fillRound(p, QRectF(0.8 * W, (0.16 + 0.13 * i) * H, 0.12 * W, 0.07 * H), 5,
                  i == 1 ? palette.accent : withAlpha(palette.textMuted, 0.35));
    }
    // Hero card with three bars.
    QLinearGradient hero(QPointF(0.08 * W, 0), QPointF(0.72 * W, 0));
    hero.setColorAt(0, withAlpha(palette.accent2, 0.85));
    hero.setColorAt(1, withAlpha(palette.accent, 0.85));
    fillRound(p, QRectF(0.08 * W, 0.08 * H, 0.64 * W, 0.36 * H), 10, hero);
    fillRound(p, QRectF(0.5 * W, 0.16 * H, 0.18 * W, 0.05 * H), 4,
              withAlpha(palette.onAccent, 0.75));
    fillRound(p, QRectF(0.56 * W, 0.24 * H, 0.12 * W, 0.035 * H), 3,
              withAlpha(palette.onAccent, 0.45));
    fillRound(p, QRectF(0.54 * W, 0.34 * H, 0.14 * W, 0.07 * H), 6, palette.onAccent);
    // Game tiles: tile, cover, title.
    const QColor covers[3] = {palette.accent, palette.accent2, palette.glow1};
    for (int i = 0; i < 3; ++i) {
        // This is set on every pass because fillRound cleared the pen in the pass before.
        p.setPen(hairline);
        p.setBrush(palette.glassStrong);
        // Tiles start at 0.08, 0.30 and 0.52 W and are 0.2 W wide, so the third ends at 0.72 W,
        // the hero card's right edge.
        p.drawRoundedRect(QRectF((0.08 + 0.22 * i) * W, 0.52 * H, 0.2 * W, 0.4 * H), 9, 9);
        fillRound(p, QRectF((0.095 + 0.22 * i) * W, 0.545 * H, 0.17 * W, 0.22 * H), 6,
                  withAlpha(covers[i], 0.55));
        fillRound(p, QRectF((0.095 + 0.22 * i) * W, 0.8 * H, 0.12 * W, 0.03 * H), 3,
                  withAlpha(palette.text, 0.7));
    }
    return chrome;
}

QImage MiniLauncher::paintCut(QSizeF size, double radius, qreal dpr) {
    QImage cut(qCeil(size.width() * dpr), qCeil(size.height() * dpr),
               QImage::Format_ARGB32_Premultiplied);
    cut.setDevicePixelRatio(dpr);
    cut.fill(Qt::transparent);
    QPainter p(&cut);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Opaque white inside the rounded box and transparent outside it, with antialiased edges.
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return cut;
}

void MiniLauncher::setPalette(const LauncherPalette& palette) {
    // An equal value returns early, with no repaint and no signal.
    if (palette == palette_) {
        return;
    }
    palette_ = palette;
    // A new palette changes the painted chrome. The t and animate setters below only ask for a new
    // frame, since the drift lives in the uniforms.
    repaintChrome();
    Q_EMIT paletteChanged();
}

void MiniLauncher::setT(double t) {
    if (t == t_) {
        return;
    }
    t_ = t;
    update();
    Q_EMIT tChanged();
}

void MiniLauncher::setAnimate(bool animate) {
    if (animate == animate_) {
        return;
    }
    animate_ = animate;
    update();
    Q_EMIT animateChanged();
}

void MiniLauncher::setRadius(double radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    // The radius shapes only the cut, but both images are painted again together.
    repaintChrome();
    Q_EMIT radiusChanged();
}

void MiniLauncher::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the images. A new size needs them repainted, and with them the glow
    // profiles, which scale with width.
    if (newGeometry.size() != oldGeometry.size()) {
        repaintChrome();
    }
}

void MiniLauncher::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // A new window or a new pixel ratio needs images painted at the new device pixel ratio.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        repaintChrome();
    }
}

void MiniLauncher::repaintChrome() {
    // Any number of changes before the next polish lead to a single paint.
    chromeStale_ = true;
    polish();
}

void MiniLauncher::updatePolish() {
    // Without a window, or with an empty size, the flag stays set, so the images are painted at a
    // later polish.
    if (!chromeStale_ || window() == nullptr || width() <= 0 || height() <= 0) {
        return;
    }
    chromeStale_ = false;
    const qreal dpr = window()->effectiveDevicePixelRatio();
    chrome_ = paintChrome(palette_, size(), dpr);
    cut_ = paintCut(size(), radius_, dpr);
    chromeChanged_ = true;
    update();
}

QSGNode* MiniLauncher::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<MiniNode*>(old);
    // Deleting the old node and returning null removes the item's node until there is something to
    // draw.
    if (width() <= 0 || height() <= 0 || chrome_.isNull()) {
        delete node;
        return nullptr;
    }
    // A node made anew (a new window, or a scene graph started again) needs the texture too.
    if (node == nullptr) {
        node = new MiniNode;
        chromeChanged_ = true;
    }
    MiniUniforms& u = node->material.uniforms;
    const double W = width();
    const double H = height();
    // What follows the chrome, and so the size; a step of the drift leaves all this alone. The
    // quad covers the chrome's whole pixels, as a painted item's image does.
    if (chromeChanged_) {
        chromeChanged_ = false;
        // reset deletes the previous texture once the new one exists, and the material's pointer
        // is switched to the new one straight after.
        node->chrome.reset(window()->createTextureFromImage(chrome_));
        node->chrome->setFiltering(QSGTexture::Linear);
        node->material.chrome = node->chrome.get();
        node->cut.reset(window()->createTextureFromImage(cut_));
        node->cut->setFiltering(QSGTexture::Linear);
        node->material.cut = node->cut.get();
        // The quad covers the image's whole pixels in item units: 151 pixels at dpr 1.5 make about
        // 100.67, against a width of 100.3.
        const QSizeF paintSize = QSizeF(chrome_.size()) / chrome_.devicePixelRatio();
        u.paintSize[0] = static_cast<float>(paintSize.width());
        u.paintSize[1] = static_cast<float>(paintSize.height());
        writeTexturedQuad(node->geometry.vertexDataAsTexturedPoint2D(), QRectF({0, 0}, paintSize),
                          QRectF(0, 0, 1, 1));
        node->markDirty(QSGNode::DirtyGeometry);
        // The profiles depend only on width, so they are computed along with the images, which
        // every size change repaints.
        blurredDisc(0.34 * W, 0.2 * W, [&](int i, float share) { u.profile[i][0] = share; });
        blurredDisc(0.36 * W, 0.22 * W, [&](int i, float share) { u.profile[i][1] = share; });
    }
    const bool light = !palette_.isDark;
    u.itemSize[0] = static_cast<float>(W);
    u.itemSize[1] = static_cast<float>(H);
    // The colours and the drift are written on every call; between frames of the drift only this
    // value differs.
    u.drift = static_cast<float>(drift(t_, animate_));
    put(u.background, palette_.background);
    put(u.surface, palette_.surface);
    // Light palettes get stronger glows, at 0.7 and 0.65 of the colour's alpha, against 0.5 and
    // 0.45 on dark palettes.
    put(u.glow1, withAlpha(palette_.glow1, light ? 0.7 : 0.5));
    put(u.glow2, withAlpha(palette_.glow2, light ? 0.65 : 0.45));
    // Resting centres: glow 1 near the top left at (0.25 W, 0.2 H) and glow 2 near the bottom
    // right at (0.82 W, 0.78 H).
    u.glowCentres[0] = static_cast<float>(0.25 * W);
    u.glowCentres[1] = static_cast<float>(0.2 * H);
    u.glowCentres[2] = static_cast<float>(0.82 * W);
    u.glowCentres[3] = static_cast<float>(0.78 * H);
    // Each reach equals blurredDisc's reach for the same radius and deviation, so the two must
    // change together.
    u.glowReach[0] = static_cast<float>((0.34 + 3 * 0.2) * W);
    u.glowReach[1] = static_cast<float>((0.36 + 3 * 0.22) * W);
    // The uniforms were changed in place, so the material is marked dirty for the renderer to take
    // them again.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

}  // namespace korvane
