/*
 * Carries out the frame's part of a top-level window: a hidden title bar, a minimum content size
 * and full screen, each recorded in the window's FrameState. The setters change that state and the
 * window style, then make the system recompute the frame. HandleFrameMessage reads the state back
 * to answer WM_NCCALCSIZE, WM_NCHITTEST and WM_GETMINMAXINFO, and it frees the state on
 * WM_NCDESTROY. HitTestThroughView lets a child view pass hits on the top edge to that window.
 */
#include "auto_hide_bars.h"
#include "content_rect.h"
#include "frame_state.h"
#include "top_level_window.h"

namespace korvane::top_level {
namespace {

// SWP_FRAMECHANGED sends WM_NCCALCSIZE without moving or sizing the window, so a style change
// takes effect at once.
void RedoFrame(HWND window) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Without a caption the system keeps a sizing border above the content as well; the content
// takes its place, and that strip of the content sizes the window instead. A maximised window
// reaches past its monitor by its borders, so there the content starts below the top border.
LRESULT CalculateContent(HWND window, WPARAM wparam, LPARAM lparam) {
    auto* sizes = reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam);
    const RECT proposed = sizes->rgrc[0];
    // The default pass shrinks rgrc[0] by every border; only its top is then undone, which keeps
    // the side and bottom borders.
    const LRESULT result = ::DefWindowProcW(window, WM_NCCALCSIZE, wparam, lparam);
    RECT& content = sizes->rgrc[0];
    content.top = proposed.top;
    if (::IsZoomed(window)) {
        // A maximised window overhangs its monitor by its border, and the bottom border's depth
        // stands in for the top one. For example, with proposed top -8 and bottom 1048, and
        // content bottom 1040, the top becomes -8 + 8 = 0.
        content.top += proposed.bottom - content.bottom;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        // If the monitor information cannot be read, the content stays flush with the monitor's
        // edges.
        if (::GetMonitorInfoW(::MonitorFromRect(&proposed, MONITOR_DEFAULTTONEAREST), &monitor)) {
            content = LeaveAutoHideBarsRoom(content, monitor.rcMonitor);
        }
    }
    return result;
}

LRESULT HitTest(HWND window, LPARAM lparam) {
    const LRESULT hit = ::DefWindowProcW(window, WM_NCHITTEST, 0, lparam);
    // Only client hits on a window that is not maximised are remapped. The system's border hits
    // stay, and a maximised window has no top edge to size.
    if (hit != HTCLIENT || ::IsZoomed(window)) {
        return hit;
    }
    // The top resize edge is as thick as the bottom one.
    const int edge = FrameInsets(window).bottom;
    const RECT content = ContentRect(window);
    // Screen coordinates are signed 16-bit values, since monitors left of or above the primary one
    // have negative positions.
    const POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
    // For example, with an edge of 8 and a content top of 100, points at y 100 to 107 size the
    // window, and the corners take the same width from each side.
    if (point.y >= content.top + edge) {
        return hit;
    }
    if (point.x < content.left + edge) {
        return HTTOPLEFT;
    }
    if (point.x >= content.right - edge) {
        return HTTOPRIGHT;
    }
    return HTTOP;
}

void HoldMinimumSize(HWND window, const SIZE& minimum, LPARAM lparam) {
    const UINT dpi = DpiOf(window);
    const RECT insets = FrameInsets(window);
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    // The stored size is in 96-DPI units. For example, a width of 400 at 144 DPI becomes 600
    // pixels, plus the side insets, so the limit holds on a monitor of any DPI.
    limits->ptMinTrackSize.x = ::MulDiv(minimum.cx, dpi, 96) + insets.left + insets.right;
    limits->ptMinTrackSize.y = ::MulDiv(minimum.cy, dpi, 96) + insets.top + insets.bottom;
}

}  // namespace

void SetMinimumSize(HWND window, int width, int height) {
    if (FrameState* state = FrameStateOf(window)) {
        const UINT dpi = DpiOf(window);
        // Stored in 96-DPI units so the limit follows the window to monitors of other DPIs; for
        // example, 600 at 144 DPI stores 400. If no state can be made, nothing is recorded.
        state->minimum_size = SIZE{::MulDiv(width, 96, dpi), ::MulDiv(height, 96, dpi)};
    }
}

void SetTitleBarHidden(HWND window, bool hidden) {
    FrameState* state = FrameStateOf(window);
    if (state == nullptr) {
        return;
    }
    state->title_bar_hidden = hidden;
    // Full screen has already taken the caption away, and changing the live style now would put a
    // frame over the monitor.
    if (state->full_screen) {
        // Applied as full screen ends.
        state->style_before_full_screen = hidden ? state->style_before_full_screen & ~WS_CAPTION
                                                 : state->style_before_full_screen | WS_CAPTION;
        return;
    }
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    ::SetWindowLongPtrW(window, GWL_STYLE, hidden ? style & ~WS_CAPTION : style | WS_CAPTION);
    RedoFrame(window);
}

bool IsFullScreen(HWND window) {
    const FrameState* state = FindFrameState(window);
    return state != nullptr && state->full_screen;
}

void SetFullScreen(HWND window, bool full_screen) {
    FrameState* state = FrameStateOf(window);
    // Asking for the current state again does nothing, so the saved style and placement are never
    // overwritten by full-screen ones.
    if (state == nullptr || state->full_screen == full_screen) {
        return;
    }
    if (full_screen) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        state->placement_before_full_screen.length = sizeof(WINDOWPLACEMENT);
        // On failure nothing has changed yet, and full_screen stays false.
        if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor) ||
            !::GetWindowPlacement(window, &state->placement_before_full_screen)) {
            return;
        }
        state->full_screen = true;
        state->style_before_full_screen = ::GetWindowLongPtrW(window, GWL_STYLE);
        ::SetWindowLongPtrW(window, GWL_STYLE,
                            state->style_before_full_screen & ~(WS_CAPTION | WS_THICKFRAME));
        // With WS_THICKFRAME removed too, no border is left, so the window covers the whole
        // monitor rectangle, taskbar area included.
        const RECT& area = monitor.rcMonitor;
        ::SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left,
                       area.bottom - area.top, SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
        return;
    }
    // The style is restored before the placement, so the saved rectangle and its show state are
    // laid out with the original frame.
    state->full_screen = false;
    ::SetWindowLongPtrW(window, GWL_STYLE, state->style_before_full_screen);
    ::SetWindowPlacement(window, &state->placement_before_full_screen);
    RedoFrame(window);
}

std::optional<LRESULT> HandleFrameMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const FrameState* state = FindFrameState(window);
    switch (message) {
        case WM_NCCALCSIZE:
            // With wparam TRUE, lparam points to NCCALCSIZE_PARAMS; with FALSE it is a single
            // RECT, which is left to the default handling.
            if (wparam == TRUE && ContentTakesTopBorder(state)) {
                return CalculateContent(window, wparam, lparam);
            }
            break;
        case WM_NCHITTEST:
            if (ContentTakesTopBorder(state)) {
                return HitTest(window, lparam);
            }
            break;
        case WM_GETMINMAXINFO:
            // A zero width means no minimum is set; in full screen the monitor fixes the size, so
            // no limit applies.
            if (state != nullptr && state->minimum_size.cx > 0 && !state->full_screen) {
                HoldMinimumSize(window, state->minimum_size, lparam);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            // The state is freed, but no answer is returned, so the message still gets its default
            // handling.
            DropFrameState(window);
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<LRESULT> HitTestThroughView(HWND view, LPARAM point) {
    const HWND window = WindowOf(view);
    // A view that is its own root has no window to pass hits to.
    if (window == view) {
        return std::nullopt;
    }
    // The answer comes from HitTest when the window's messages pass through HandleFrameMessage;
    // HTTRANSPARENT then hands the hit to that window, which sits beneath the view in the same
    // thread.
    const LRESULT hit = ::SendMessageW(window, WM_NCHITTEST, 0, point);
    if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) {
        return HTTRANSPARENT;
    }
    return std::nullopt;
}

}  // namespace korvane::top_level
