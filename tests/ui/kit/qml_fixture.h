#pragma once

#include <QByteArray>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// Shows a QML snippet of kit components, mirrored right to left as in the launcher, in a window
// of its own.
class QmlFixture {
public:
    explicit QmlFixture(const QByteArray& snippet);
    ~QmlFixture();

    bool ready() const { return root_ != nullptr; }
    QQuickWindow& window() { return window_; }
    QQuickItem* item(const char* objectName) const;
    // Types `text` into the focused item, one key press per character.
    void type(const QString& text);
    // The scene position of a point of `item`; (-1, -1) is its centre.
    QPoint at(QQuickItem* item, QPointF local = {-1, -1}) const;

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};
