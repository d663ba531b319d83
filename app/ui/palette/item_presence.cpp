/*
 * Tracks whether a watched item is still shown and not fading. watch connects to the item's
 * visibility, enabled state and destruction, and to the opacity and parent of every ancestor.
 * update compares the product of those opacities with the highest value seen since watching began.
 * A parent change reruns watch, because the chain of ancestors to follow has changed.
 */
#include "item_presence.h"

#include <algorithm>

namespace korvane {
namespace {

// Less than this below its fullest is not yet a fade: scenes at rest stay within 0.999.
constexpr qreal kFadeMargin = 0.01;

qreal opacityAlongParents(const QQuickItem* item) {
    qreal opacity = 1;
    for (; item != nullptr; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

}  // namespace

ItemPresence::~ItemPresence() {
    unwatch();
}

void ItemPresence::setItem(QQuickItem* item) {
    if (item == item_) {
        return;
    }
    item_ = item;
    watch();
    Q_EMIT itemChanged();
}

void ItemPresence::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    watch();
    Q_EMIT activeChanged();
}

void ItemPresence::watch() {
    unwatch();
    // Resetting the peak makes the opacity at the moment watching restarts, not an older one, the
    // mark a fade is measured from.
    peak_ = 0;
    if (active_ && item_ != nullptr) {
        const auto changed = [this] { update(); };
        connections_.push_back(connect(item_, &QQuickItem::visibleChanged, this, changed));
        connections_.push_back(connect(item_, &QQuickItem::enabledChanged, this, changed));
        connections_.push_back(connect(item_, &QObject::destroyed, this, changed));
        for (QQuickItem* item = item_; item != nullptr; item = item->parentItem()) {
            connections_.push_back(connect(item, &QQuickItem::opacityChanged, this, changed));
            connections_.push_back(
                connect(item, &QQuickItem::parentChanged, this, &ItemPresence::watch));
        }
    }
    update();
}

void ItemPresence::unwatch() {
    for (const QMetaObject::Connection& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
}

void ItemPresence::update() {
    bool present = false;
    if (active_ && item_ != nullptr) {
        const qreal opacity = opacityAlongParents(item_);
        peak_ = std::max(peak_, opacity);
        // With a peak of 1, an opacity of 0.995 still counts as present; 0.98 counts as fading.
        present = item_->isVisible() && item_->isEnabled() && opacity > 0 &&
                  opacity >= peak_ - kFadeMargin;
    }
    if (present != present_) {
        present_ = present;
        Q_EMIT presentChanged();
    }
}

}  // namespace korvane
