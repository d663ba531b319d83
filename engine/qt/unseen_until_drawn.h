#pragma once

class QQuickWindow;

namespace korvane::engine {

// On X11 a window is drawn into only once it is mapped, so a window shown before its first
// frame would flash up empty. Until that frame is drawn, nothing of it but one pixel is on
// the screen. Call before the window is shown.
void keepUnseenUntilDrawn(QQuickWindow& window);

}  // namespace korvane::engine
