#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

class QPainter;

namespace korvane {

// Draws the Steam emblem into a square of side `size` at the painter's origin.
void paintSteamMark(QPainter& painter, qreal size, const QColor& color);

// The Steam emblem as a view, `size` by `size`; repainted only when its colour or size changes.
class SteamMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit SteamMark(QQuickItem* parent = nullptr);

    qreal size() const { return size_; }
    void setSize(qreal size);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

Q_SIGNALS:
    void sizeChanged();
    void colorChanged();

private:
    qreal size_ = 22;
    QColor color_{0xFF, 0xC7, 0xD5, 0xE0};
};

}  // namespace korvane
