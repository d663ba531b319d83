/*
 * Tracks the item's current window and recomputes shown whenever the application state, the
 * window's visibility or the window's covered flag changes. setItem and the item's windowChanged
 * both route through followWindow. It rewires the window connections before calling update, and
 * shownChanged fires only on a real change.
 */
#include "animation_gate.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "window_cover.h"

namespace korvane {

AnimationGate::AnimationGate(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AnimationGate::update);
}

bool AnimationGate::shownFor(Qt::ApplicationState state, QWindow::Visibility visibility,
                             bool covered) {
    // Inactive still counts as shown, so animations keep running while another application has
    // focus.
    const bool appShown = state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
    const bool windowShown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    return appShown && windowShown && !covered;
}

void AnimationGate::setItem(QQuickItem* item) {
    if (item_ == item) {
        return;
    }
    if (item_ != nullptr) {
        // Drops every connection from the old item to this gate, so its window changes no longer
        // arrive.
        disconnect(item_, nullptr, this, nullptr);
    }
    item_ = item;
    if (item_ != nullptr) {
        connect(item_, &QQuickItem::windowChanged, this, &AnimationGate::followWindow);
    }
    followWindow();
    Q_EMIT itemChanged();
}

void AnimationGate::followWindow() {
    QWindow* window = item_ != nullptr ? item_->window() : nullptr;
    if (window != window_) {
        // Both old connections are cut before the new window is wired, so signals from a previous
        // window cannot update the gate.
        disconnect(visibilityConnection_);
        disconnect(coverConnection_);
        window_ = window;
        cover_ = nullptr;
        if (window_ != nullptr) {
            visibilityConnection_ =
                connect(window_, &QWindow::visibilityChanged, this, &AnimationGate::update);
            cover_ = &engine::WindowCover::of(*window_);
            coverConnection_ =
                connect(cover_, &engine::WindowCover::coveredChanged, this, &AnimationGate::update);
        }
    }
    update();
}

void AnimationGate::update() {
    // cover_ is read only when window_ is set; followWindow assigns the two together.
    const bool shown = window_ != nullptr && shownFor(QGuiApplication::applicationState(),
                                                      window_->visibility(), cover_->covered());
    if (shown != shown_) {
        shown_ = shown;
        Q_EMIT shownChanged();
    }
}

}  // namespace korvane
