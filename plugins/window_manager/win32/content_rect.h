#pragma once

#include <windows.h>

#include "frame_state.h"

namespace korvane::top_level {

// The window's content (client area) in screen coordinates.
inline RECT ContentRect(HWND window) {
    RECT content{};
    ::GetClientRect(window, &content);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&content), 2);
    return content;
}

// How far the normal window reaches beyond its content on each side, from its style and DPI.
// Never from its rectangles: while it is minimised or maximised they are not the normal ones,
// and the system asks for the minimum size during a restore, before they change.
inline RECT FrameInsets(HWND window) {
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) &
                       ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    const auto extended_style = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE));
    RECT frame{};
    ::AdjustWindowRectExForDpi(&frame, style, FALSE, extended_style, ::GetDpiForWindow(window));
    RECT insets{-frame.left, -frame.top, frame.right, frame.bottom};
    if (ContentTakesTopBorder(FindFrameState(window))) {
        insets.top = 0;
    }
    return insets;
}

}  // namespace korvane::top_level
