#pragma once

#include <windows.h>

namespace korvane::top_level {

// The window's content (client area) in screen coordinates.
inline RECT ContentRect(HWND window) {
    RECT content{};
    ::GetClientRect(window, &content);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&content), 2);
    return content;
}

// How far the window reaches beyond its content on each side.
inline RECT FrameInsets(HWND window) {
    RECT outer{};
    ::GetWindowRect(window, &outer);
    const RECT content = ContentRect(window);
    return RECT{content.left - outer.left, content.top - outer.top, outer.right - content.right,
                outer.bottom - content.bottom};
}

}  // namespace korvane::top_level
