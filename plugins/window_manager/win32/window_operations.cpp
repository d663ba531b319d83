#include "content_rect.h"
#include "frame_state.h"
#include "top_level_window.h"

namespace korvane::top_level {

HWND WindowOf(HWND view) {
    return ::GetAncestor(view, GA_ROOT);
}

Bounds GetBounds(HWND window) {
    const RECT content = ContentRect(window);
    return Bounds{content.left, content.top, content.right - content.left,
                  content.bottom - content.top};
}

void SetSize(HWND window, int width, int height) {
    const RECT insets = FrameInsets(window);
    ::SetWindowPos(window, nullptr, 0, 0, width + insets.left + insets.right,
                   height + insets.top + insets.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetPosition(HWND window, int x, int y) {
    const RECT insets = FrameInsets(window);
    ::SetWindowPos(window, nullptr, x - insets.left, y - insets.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Maximize(HWND window) {
    ::ShowWindow(window, SW_MAXIMIZE);
}

void Unmaximize(HWND window) {
    if (::IsZoomed(window)) {
        ::ShowWindow(window, SW_RESTORE);
    }
}

void Minimize(HWND window) {
    ::ShowWindow(window, SW_MINIMIZE);
}

void Restore(HWND window) {
    if (::IsIconic(window)) {
        ::ShowWindow(window, SW_RESTORE);
    }
}

bool IsMaximized(HWND window) {
    return ::IsZoomed(window) != 0;
}

bool IsMinimized(HWND window) {
    return ::IsIconic(window) != 0;
}

void Focus(HWND window) {
    ::SetForegroundWindow(window);
}

void Close(HWND window) {
    ::PostMessageW(window, WM_CLOSE, 0, 0);
}

bool StartMove(HWND window) {
    const int primary = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if ((::GetAsyncKeyState(primary) & 0x8000) == 0 || IsFullScreen(window)) {
        return false;
    }
    // The view holds the capture since the press; the loop starts from where the pointer is.
    ::ReleaseCapture();
    POINT pointer{};
    ::GetCursorPos(&pointer);
    ::PostMessageW(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(pointer.x, pointer.y));
    return true;
}

}  // namespace korvane::top_level
