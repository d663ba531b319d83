/*
 * Implements FirstInputWatch with an event filter on the item's window. setItem follows the item
 * into whatever window it enters, and the filter tests each key press or pointer press against the
 * item. After the first match the filter is removed and never installed again.
 */
#include "first_input_watch.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace korvane {

void FirstInputWatch::setItem(QQuickItem* item) {
    if (item == item_) {
        return;
    }
    if (item_ != nullptr) {
        disconnect(item_, nullptr, this, nullptr);
    }
    item_ = item;
    if (item_ != nullptr) {
        connect(item_, &QQuickItem::windowChanged, this, &FirstInputWatch::watch);
    }
    watch(item_ != nullptr ? item_->window() : nullptr);
    Q_EMIT itemChanged();
}

void FirstInputWatch::watch(QQuickWindow* window) {
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    // Once noticed_ is set, no window is ever watched again, even when the item later moves to
    // another window.
    window_ = noticed_ ? nullptr : window;
    if (window_ != nullptr) {
        window_->installEventFilter(this);
    }
}

bool FirstInputWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && !noticed_ && concernsItem(event)) {
        noticed_ = true;
        watch(nullptr);
        Q_EMIT noticed();
    }
    // Returning false lets every event reach its receivers as usual; the filter only observes.
    return false;
}

bool FirstInputWatch::concernsItem(QEvent* event) const {
    if (item_ == nullptr || !item_->isVisible()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress: {
            QQuickItem* focused = window_->activeFocusItem();
            return focused != nullptr && (focused == item_ || item_->isAncestorOf(focused));
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: {
            // In Qt 6, mouse and touch events both derive from QPointerEvent. Only the first point
            // is tested, after it is mapped from scene coordinates into the item's own
            // coordinates.
            auto* press = static_cast<QPointerEvent*>(event);
            return press->pointCount() > 0 &&
                   item_->contains(item_->mapFromScene(press->point(0).scenePosition()));
        }
        default:
            return false;
    }
}

}  // namespace korvane
