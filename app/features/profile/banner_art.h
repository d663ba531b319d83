#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

namespace korvane {

// The dot grid's places along one side of the banner: 14, 40, 66, ... below `extent`.
QList<double> bannerDotOffsets(double extent);

// The painted default banner: the accent gradient from the top-right corner, a soft light and a
// soft shadow, and a grid of faint dots. Not mirrored for right-to-left.
class BannerArt : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY colorsChanged)
    Q_PROPERTY(QColor accent2 READ accent2 WRITE setAccent2 NOTIFY colorsChanged)

public:
    explicit BannerArt(QQuickItem* parent = nullptr);

    QColor accent() const { return accent_; }
    void setAccent(const QColor& color);
    QColor accent2() const { return accent2_; }
    void setAccent2(const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorsChanged();

private:
    QColor accent_;
    QColor accent2_;
};

}  // namespace korvane
