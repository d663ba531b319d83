/*
 * Moves a window with the pointer once a caller starts a drag after a left press. An
 * application-wide event filter records the pointer's global position and the window's position at
 * each left press on the window, tracks the latest pointer on moves, and clears both flags on the
 * left release. start() turns a pending press into a drag, and follow() keeps the pressed point
 * under the pointer.
 */
#include "window_drag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace korvane::plugins {

WindowDrag::WindowDrag(QWindow& window) : QObject(&window), window_(window) {
    // Through the application's filter: in the launcher's view a press never reaches a filter
    // of the window itself.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowDrag::start() {
    // A maximised or full-screen window stays where it is.
    const Qt::WindowStates fixed = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!pressed_ || (window_.windowStates() & fixed) != 0) {
        return false;
    }
    dragging_ = true;
    // Jumps the window at once to where the pointer has already moved since the press, instead of
    // waiting for the next move.
    follow(lastPointer_);
    return true;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                pressed_ = true;
                dragging_ = false;
                pressPointer_ = lastPointer_ = mouse->globalPosition();
                pressWindow_ = window_.position();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            lastPointer_ = mouse->globalPosition();
            if (dragging_) {
                follow(lastPointer_);
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                if (dragging_) {
                    follow(mouse->globalPosition());
                }
                pressed_ = false;
                dragging_ = false;
            }
            break;
        }
        default:
            break;
    }
    // Events are only watched and never consumed, so the window still gets every press, move and
    // release.
    return false;
}

void WindowDrag::follow(QPointF pointer) {
    // Example: a press at (500, 300) with the window at (100, 50), and the pointer now at (530,
    // 290), puts the window at (130, 40).
    window_.setPosition(pressWindow_ + (pointer - pressPointer_).toPoint());
}

}  // namespace korvane::plugins
