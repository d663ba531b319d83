#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>

#include "core/theme/launcher_palette.h"

namespace korvane {

// A miniature of the launcher in one palette (sidebar at the right, hero card, game tiles) with
// two soft glows drifting sideways by sin(2π t) times 3 px, or 9 px when `animate`. The chrome,
// which never moves, and the rounded box it is all cut to are painted once into textures; the
// background and the glows beneath it are shaded from a few values, so a step of the drift changes
// one number of the node and paints nothing.
class MiniLauncher : public QQuickItem {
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
    // What never moves, painted in `palette` for an area of `size` at `dpr`, clear elsewhere.
    static QImage paintChrome(const LauncherPalette& palette, QSizeF size, qreal dpr);
    // The rounded box everything is cut to, as the painter smooths its edge, in white.
    static QImage paintCut(QSizeF size, double radius, qreal dpr);

    const LauncherPalette& palette() const { return palette_; }
    void setPalette(const LauncherPalette& palette);
    double t() const { return t_; }
    void setT(double t);
    bool animate() const { return animate_; }
    void setAnimate(bool animate);
    double radius() const { return radius_; }
    void setRadius(double radius);

Q_SIGNALS:
    void paletteChanged();
    void tChanged();
    void animateChanged();
    void radiusChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void repaintChrome();

    LauncherPalette palette_;
    double t_ = 0;
    bool animate_ = false;
    double radius_ = 0;
    bool chromeStale_ = true;
    // Painted on the GUI thread and kept: a node made anew takes its textures from them.
    QImage chrome_;
    QImage cut_;
    bool chromeChanged_ = false;
};

}  // namespace korvane
