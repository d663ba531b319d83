#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QSize>

#include "core/channels/screen_channel.h"
#include "core/channels/window_channel.h"

namespace korvane {

inline constexpr QSize kWindowSize{1240, 790};
inline constexpr QSize kWindowMinimumSize{980, 680};
inline constexpr QRgb kWindowBackground = 0xFF060912;

// The top-left corner that centres a window of the given size on the work area of the
// display holding the pointer, or of the primary display when the pointer is on none.
QPoint centredOnDisplayUnderPointer(const QList<Display>& displays, QPoint pointer, QSize size);

// Prepares the frameless window; every option is applied, in order, before the next.
QCoro::Task<> applyWindowOptions(WindowChannel& window, ScreenChannel& screen);

// Restores the window when it is minimized.
QCoro::Task<> restoreIfMinimized(WindowChannel& window);

// Shows and focuses the window. The show is asked for at once, before anything is awaited.
QCoro::Task<> showAndFocus(WindowChannel& window);

}  // namespace korvane
