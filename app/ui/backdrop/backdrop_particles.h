#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "backdrop_model.h"

namespace korvane {

// The backdrop's 46 particles as one scene-graph node of discs. Their geometry is written again
// only with the size; each frame sets where each disc stands and its colour, faded and tinted as
// the model says, as uniforms, and the shaders move the quads there. So a frame leaves the
// scene's batches as they are.
class BackdropParticles : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::BackdropModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY coloursChanged)
    Q_PROPERTY(QColor accent2 MEMBER accent2_ NOTIFY coloursChanged)
    Q_PROPERTY(bool light MEMBER light_ NOTIFY coloursChanged)
    // The backdrop's vignette colour at full strength; the particles take what shows through it.
    Q_PROPERTY(QColor vignette MEMBER vignette_ NOTIFY coloursChanged)

public:
    explicit BackdropParticles(QQuickItem* parent = nullptr);

    BackdropModel* model() const { return model_; }
    void setModel(BackdropModel* model);

Q_SIGNALS:
    void modelChanged();
    void coloursChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QPointer<BackdropModel> model_;
    QColor accent_;
    QColor accent2_;
    bool light_ = false;
    QColor vignette_;
};

}  // namespace korvane
