#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>

namespace korvane {
namespace engine {
class WindowCover;
}

// Whether animations of an item should run: the application is not hidden or suspended and the
// item's window is shown, not minimised and not reported fully covered by other windows.
// Animations bind their pause to `shown`.
class AnimationGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit AnimationGate(QObject* parent = nullptr);

    static bool shownFor(Qt::ApplicationState state, QWindow::Visibility visibility, bool covered);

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
    QMetaObject::Connection coverConnection_;
    const engine::WindowCover* cover_ = nullptr;
    bool shown_ = false;
};

}  // namespace korvane
