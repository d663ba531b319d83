#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace korvane {

// Tells once that the user first pressed a key or a pointer in an item: a key while the focus
// is inside it, a press within its bounds. The window's events are looked at, not taken: the
// item's children handle them as ever.
class FirstInputWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    using QObject::QObject;

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void itemChanged();
    void noticed();

private:
    void watch(QQuickWindow* window);
    bool concernsItem(QEvent* event) const;

    QPointer<QQuickItem> item_;
    QPointer<QQuickWindow> window_;
    bool noticed_ = false;
};

}  // namespace korvane
