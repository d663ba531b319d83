#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace korvane {

// Whether an item is still there for the pointer resting on it: visible, enabled and not
// fading, judged along its whole chain of parents. A tooltip lives in the window's overlay,
// where nothing of its owner's fade, hiding or disabling reaches it by itself. Watches the
// chain only while `active`.
class ItemPresence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool present READ present NOTIFY presentChanged)

public:
    using QObject::QObject;
    ~ItemPresence() override;

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    bool active() const { return active_; }
    void setActive(bool active);
    bool present() const { return present_; }

Q_SIGNALS:
    void itemChanged();
    void activeChanged();
    void presentChanged();

private:
    void watch();
    void unwatch();
    void update();

    QPointer<QQuickItem> item_;
    bool active_ = false;
    bool present_ = false;
    // The item's opacity along its parents at its fullest since watching began: a fade is a
    // fall below it.
    qreal peak_ = 0;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace korvane
