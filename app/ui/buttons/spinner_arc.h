#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace korvane {

// Three quarters of a ring with round ends, the still picture of a busy spinner; the view that
// shows it turns it. Repainted only when its look changes.
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
public:
    explicit SpinnerArc(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(qreal strokeWidth);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();
    void strokeWidthChanged();

private:
    QColor color_{Qt::white};
    qreal strokeWidth_ = 2;
};

}  // namespace korvane
