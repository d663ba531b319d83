/*
 * Computes where the window goes and drives the window and screen channels through start-up. Each
 * step is awaited before the next, so the options arrive in a fixed order.
 */
#include "window_setup.h"

#include "ui/text/app_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

QPoint centredOnDisplayUnderPointer(const QList<Display>& displays, QPoint pointer, QSize size) {
    // The choice goes in this order: the first display holding the pointer, else the first primary
    // display, else the first listed. With no displays the origin is returned.
    const Display* chosen = nullptr;
    for (const Display& display : displays) {
        if (display.bounds.contains(pointer)) {
            chosen = &display;
            break;
        }
    }
    for (const Display& display : displays) {
        if (chosen == nullptr && display.primary) {
            chosen = &display;
        }
    }
    if (chosen == nullptr && !displays.isEmpty()) {
        chosen = &displays.first();
    }
    if (chosen == nullptr) {
        return {};
    }
    // The window is centred in the work area using integer halves. For example, work area (0, 0,
    // 1920, 1080) and size 1240 x 790 give (340, 145). A window larger than the area gets a
    // negative offset.
    const QRect area = chosen->workArea;
    return {area.x() + (area.width() - size.width()) / 2,
            area.y() + (area.height() - size.height()) / 2};
}

QCoro::Task<> applyWindowOptions(WindowChannel& window, ScreenChannel& screen) {
    co_await window.setTitleBarHidden();
    // Each answer is taken into a variable first: GCC 12 mishandles co_await in a condition.
    const bool fullScreen = co_await window.isFullScreen();
    if (fullScreen) {
        co_await window.leaveFullScreen();
    }
    const bool maximized = co_await window.isMaximized();
    if (maximized) {
        co_await window.unmaximize();
    }
    const bool minimized = co_await window.isMinimized();
    if (minimized) {
        co_await window.restore();
    }
    // Size and position are set only after the window has left the full-screen, maximised and
    // minimised states. The position is computed from the same size constant just applied.
    co_await window.setSize(kWindowSize);
    const QList<Display> displays = co_await screen.displays();
    const QPoint pointer = co_await screen.cursorPosition();
    co_await window.setPosition(centredOnDisplayUnderPointer(displays, pointer, kWindowSize));
    co_await window.setMinimumSize(kWindowMinimumSize);
    co_await window.setBackgroundColor(QColor::fromRgba(kWindowBackground));
    co_await window.setTitle(texts::kAppTitle);
}

QCoro::Task<> restoreIfMinimized(WindowChannel& window) {
    const bool minimized = co_await window.isMinimized();
    if (minimized) {
        co_await window.restore();
    }
}

QCoro::Task<> showAndFocus(WindowChannel& window) {
    co_await window.show();
    co_await window.focus();
}

}  // namespace korvane
