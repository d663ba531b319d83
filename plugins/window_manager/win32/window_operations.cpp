#include "content_rect.h"
#include "frame_state.h"
#include "top_level_window.h"

namespace korvane::top_level {
namespace {

// A window placement's normal rectangle is in workspace coordinates: relative to the work area
// of its monitor, not to the monitor.
POINT ToWorkspace(POINT screen) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST), &monitor);
    return POINT{screen.x - (monitor.rcWork.left - monitor.rcMonitor.left),
                 screen.y - (monitor.rcWork.top - monitor.rcMonitor.top)};
}

// Minimised or maximised, a window keeps the rectangle it comes back to in its placement; a
// size or position set then is that rectangle's. False when the window is in neither state.
template <typename Change>
bool ChangeRestoredPlacement(HWND window, Change change) {
    if (!::IsIconic(window) && !::IsZoomed(window)) {
        return false;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (::GetWindowPlacement(window, &placement)) {
        change(placement.rcNormalPosition);
        // Stays where it is, without taking the activation.
        if (placement.showCmd == SW_SHOWMINIMIZED) {
            placement.showCmd = SW_SHOWMINNOACTIVE;
        }
        ::SetWindowPlacement(window, &placement);
    }
    return true;
}

}  // namespace

HWND WindowOf(HWND view) {
    return ::GetAncestor(view, GA_ROOT);
}

UINT DpiOf(HWND window) {
    return ::GetDpiForWindow(window);
}

Bounds GetBounds(HWND window) {
    const RECT content = ContentRect(window);
    return Bounds{content.left, content.top, content.right - content.left,
                  content.bottom - content.top};
}

void SetSize(HWND window, int width, int height) {
    const RECT insets = FrameInsets(window);
    const int outer_width = width + insets.left + insets.right;
    const int outer_height = height + insets.top + insets.bottom;
    const bool done = ChangeRestoredPlacement(window, [&](RECT& normal) {
        normal.right = normal.left + outer_width;
        normal.bottom = normal.top + outer_height;
    });
    if (!done) {
        ::SetWindowPos(window, nullptr, 0, 0, outer_width, outer_height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void SetPosition(HWND window, int x, int y) {
    const RECT insets = FrameInsets(window);
    const POINT origin{x - insets.left, y - insets.top};
    const bool done = ChangeRestoredPlacement(window, [&](RECT& normal) {
        const POINT workspace = ToWorkspace(origin);
        ::OffsetRect(&normal, workspace.x - normal.left, workspace.y - normal.top);
    });
    if (!done) {
        ::SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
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
