#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QQuickItem>
#include <QVariantList>

#include "ui/glass/box_shadow_image.h"

namespace korvane {

// Box shadows of its own rounded box, painted over each other in list order. They are painted
// once, when they change, into one small image that is scaled up smoothly where it is drawn:
// no render pass of their own, and on the frames between only a texture is read. With
// `outsideOnly`, nothing is drawn inside the box, so none shows through a translucent box. Each
// shadow is an object { color, offsetX, offsetY, blur, spread }.
class CachedShadows : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QVariantList shadows READ shadows WRITE setShadows NOTIFY shadowsChanged)
    Q_PROPERTY(bool outsideOnly READ outsideOnly WRITE setOutsideOnly NOTIFY outsideOnlyChanged)

public:
    explicit CachedShadows(QQuickItem* parent = nullptr);

    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    QVariantList shadows() const { return shadows_; }
    void setShadows(const QVariantList& shadows);
    bool outsideOnly() const { return outsideOnly_; }
    void setOutsideOnly(bool outsideOnly);

Q_SIGNALS:
    void radiusChanged();
    void shadowsChanged();
    void outsideOnlyChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void repaint();

    qreal radius_ = 0;
    QVariantList shadows_;
    QList<BoxShadowStyle> styles_;
    bool outsideOnly_ = false;
    bool stale_ = true;
};

}  // namespace korvane
