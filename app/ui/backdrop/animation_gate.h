#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>

namespace korvane {

// Whether animations of an item should run: the application is not hidden or suspended and the
// item's window is shown and not minimised. Animations bind their pause to `shown`.
class AnimationGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit AnimationGate(QObject* parent = nullptr);

    static bool shownFor(Qt::ApplicationState state, QWindow::Visibility visibility);

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    bool shown() const { return shown_; }

Q_SIGNALS:
    void itemChanged();
    void shownChanged();

private:
    void followWindow();
    void update();

    QPointer<QQuickItem> item_;
    QPointer<QWindow> window_;
    QMetaObject::Connection visibilityConnection_;
    bool shown_ = false;
};

}  // namespace korvane
