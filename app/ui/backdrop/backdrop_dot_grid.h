#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickItem>

#include "backdrop_vignette.h"

namespace korvane {

// The backdrop's faint dot grid, fading out from the centre. Each dot is painted once, when the
// size or the colour changes, into a small sheet of dots, and drawn from there as a small quad
// where it stands: every other frame only moves the grid, and only the dots' pixels are drawn.
class BackdropDotGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor dotColor READ dotColor WRITE setDotColor NOTIFY dotColorChanged)
    Q_PROPERTY(bool light READ light WRITE setLight NOTIFY lightChanged)
    // The backdrop's vignette colour at full strength; the dots take what shows through it.
    Q_PROPERTY(QColor vignette READ vignette WRITE setVignette NOTIFY vignetteChanged)
    Q_PROPERTY(int recordCount READ recordCount NOTIFY recorded)

public:
    struct Dot {
        QPointF centre;
        double alpha;
    };

    static constexpr double kSpacing = 34;
    static constexpr double kRadius = 0.9;

    explicit BackdropDotGrid(QQuickItem* parent = nullptr);

    // The dots of a grid of `size`, with each dot's alpha before the colour's own.
    static QList<Dot> dots(QSizeF size, bool light);

    QColor dotColor() const { return dotColor_; }
    void setDotColor(const QColor& colour);
    bool light() const { return light_; }
    void setLight(bool light);
    QColor vignette() const { return vignette_.colour; }
    void setVignette(const QColor& colour);
    int recordCount() const { return recordCount_; }

Q_SIGNALS:
    void dotColorChanged();
    void lightChanged();
    void vignetteChanged();
    void recorded();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void redraw();

    QColor dotColor_;
    bool light_ = false;
    BackdropVignette vignette_;
    bool stale_ = true;
    int recordCount_ = 0;
};

}  // namespace korvane
