#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "backdrop_model.h"
#include "backdrop_vignette.h"

namespace korvane {

// The backdrop's 46 particles as one scene-graph node of coloured discs, rewritten in place on
// every accepted frame of the model.
class BackdropParticles : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::BackdropModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY coloursChanged)
    Q_PROPERTY(QColor accent2 MEMBER accent2_ NOTIFY coloursChanged)
    Q_PROPERTY(bool light MEMBER light_ NOTIFY coloursChanged)
    // The backdrop's vignette colour at full strength; the particles take what shows through it.
    Q_PROPERTY(QColor vignette READ vignette WRITE setVignette NOTIFY coloursChanged)

public:
    explicit BackdropParticles(QQuickItem* parent = nullptr);

    BackdropModel* model() const { return model_; }
    void setModel(BackdropModel* model);
    QColor vignette() const { return vignette_.colour; }
    void setVignette(const QColor& colour);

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
    BackdropVignette vignette_;
};

}  // namespace korvane
