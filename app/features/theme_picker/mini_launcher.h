#pragma once

#include <QtQml/qqmlregistration.h>
#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QQuickPaintedItem>

#include "core/theme/launcher_palette.h"

namespace korvane {

// A miniature of the launcher in one palette (sidebar at the right, hero card, game tiles) with
// two soft glows drifting sideways by sin(2π t) times 3 px, or 9 px when `animate`. The chrome,
// which never moves, is drawn once into an image; a frame draws the background gradient, the two
// glows and that image.
class MiniLauncher : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::LauncherPalette palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(double t READ t WRITE setT NOTIFY tChanged)
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit MiniLauncher(QQuickItem* parent = nullptr);

    // The sideways drift of the glows at t.
    static double drift(double t, bool animate);

    const LauncherPalette& palette() const { return palette_; }
    void setPalette(const LauncherPalette& palette);
    double t() const { return t_; }
    void setT(double t);
    bool animate() const { return animate_; }
    void setAnimate(bool animate);
    double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

Q_SIGNALS:
    void paletteChanged();
    void tChanged();
    void animateChanged();
    void radiusChanged();

private:
    void prepare(qreal dpr);

    LauncherPalette palette_;
    double t_ = 0;
    bool animate_ = false;
    double radius_ = 0;
    // Drawn for the size, palette and pixel ratio below; empty until first needed.
    QSizeF preparedSize_;
    qreal preparedDpr_ = 0;
    QBrush background_;
    QImage chrome_;
    QPainterPath clip_;
    QBrush glow1_;
    QBrush glow2_;
    QRectF glow1Rect_;
    QRectF glow2Rect_;
};

}  // namespace korvane
