/*
 * Tracks whether a window is reported as fully covered, one QObject per QWindow, made as the
 * window's direct child so it is deleted with it. The cover filters the window's platform-surface
 * events: it starts watching when a native surface is created and stops, clearing the covered
 * state, when that surface is about to be destroyed. On X11 a single native event filter,
 * installed on first use, selects visibility events on each watched native window and routes them
 * to that cover's callback by window id. On Windows each cover owns a cloak watch. coveredChanged
 * is emitted only when the value actually changes.
 */
#include "window_cover.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <cstdlib>
#include <functional>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#if defined(_WIN32)
#include "windows_cloak.h"
#endif

namespace korvane::engine {
namespace {

#if QT_CONFIG(xcb)
// The X server reports a window's visibility (unobscured, partly or fully obscured) to clients
// that select it on that window. Qt neither selects nor surfaces it, so the covers read it
// from Qt's connection ahead of Qt.
class VisibilityFilter final : public QAbstractNativeEventFilter {
public:
    static VisibilityFilter& instance() {
        // Made and installed on the first call and never deleted here, so the filter stays
        // installed for the rest of the application.
        static VisibilityFilter* filter = [] {
            auto* made = new VisibilityFilter;
            qGuiApp->installNativeEventFilter(made);
            return made;
        }();
        return *filter;
    }

    // Adds the visibility events to those the window already selects.
    void watch(xcb_connection_t* connection, xcb_window_t window,
               std::function<void(bool)> covered) {
        // Setting the event mask replaces it outright, so the current mask is read first and
        // visibility is added to it; otherwise the events Qt selected would stop.
        const auto cookie = xcb_get_window_attributes(connection, window);
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, cookie, nullptr);
        // If the reply fails, the window is left unwatched and its cover stays uncovered.
        if (attributes == nullptr) {
            return;
        }
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        // Inserting again for the same window replaces the earlier callback.
        covers_.insert(window, std::move(covered));
    }

    void forget(xcb_window_t window) { covers_.remove(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (covers_.isEmpty() || type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks events sent with SendEvent; masking it lets those
        // match too.
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) {
            return false;
        }
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        const auto found = covers_.constFind(visibility->window);
        if (found != covers_.constEnd()) {
            (*found)(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
        }
        // Always returns false, so Qt still sees every event, this one included.
        return false;
    }

private:
    QHash<xcb_window_t, std::function<void(bool)>> covers_;
};
#endif

}  // namespace

WindowCover& WindowCover::of(QWindow& window) {
    // Only direct children are searched, so a cover made for a child window is not mistaken for
    // this window's own.
    auto* cover = window.findChild<WindowCover*>(QString(), Qt::FindDirectChildrenOnly);
    return cover != nullptr ? *cover : *new WindowCover(window);
}

WindowCover::WindowCover(QWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    // The native surface may already exist, in which case no SurfaceCreated event will come.
    if (window_.handle() != nullptr) {
        watchSurface();
    }
}

WindowCover::~WindowCover() {
    forgetSurface();
}

bool WindowCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::PlatformSurface) {
        switch (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()) {
            case QPlatformSurfaceEvent::SurfaceCreated:
                watchSurface();
                break;
            case QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed:
                forgetSurface();
                // With no surface there is nothing left to report as covered.
                setCovered(false);
                break;
        }
    }
    return false;
}

void WindowCover::watchSurface() {
    // Drops any earlier watch first, so a re-created surface leaves no stale entry.
    forgetSurface();
    const auto window = static_cast<NativeHandle>(window_.winId());
#if QT_CONFIG(xcb)
    // The offscreen platform answers as X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    VisibilityFilter::instance().watch(x11->connection(), static_cast<xcb_window_t>(window),
                                       [this](bool covered) { setCovered(covered); });
#elif defined(_WIN32)
    cloak_ =
        std::make_unique<WindowsCloakWatch>(window, [this](bool cloaked) { setCovered(cloaked); });
    // The hook reports only changes, so the current state is asked once at the start.
    setCovered(cloak_->cloaked());
#else
    return;
#endif
    // Set only once a watch has begun; zero means nothing is watched, which forgetSurface relies
    // on.
    watched_ = window;
}

void WindowCover::forgetSurface() {
    if (watched_ == 0) {
        return;
    }
#if QT_CONFIG(xcb)
    VisibilityFilter::instance().forget(static_cast<xcb_window_t>(watched_));
#elif defined(_WIN32)
    cloak_.reset();
#endif
    watched_ = 0;
}

void WindowCover::setCovered(bool covered) {
    if (covered != covered_) {
        covered_ = covered;
        Q_EMIT coveredChanged();
    }
}

}  // namespace korvane::engine
