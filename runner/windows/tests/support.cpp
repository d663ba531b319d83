/*
 * Helpers that run this thread's messages for the window tests. PumpUntil dispatches until a
 * condition holds or time runs out. RunMessageLoop runs the loop until WM_QUIT or a five-second
 * watchdog fires. The other helpers query the launcher's window class and a window's screen
 * rectangle.
 */
#include "support.h"

#include "win32_window.h"

namespace korvane::test {

bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms) {
    const ULONGLONG deadline = ::GetTickCount64() + timeout_ms;
    while (!done()) {
        if (::GetTickCount64() >= deadline) {
            return false;
        }
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

bool WindowClassRegistered() {
    WNDCLASSW description{};
    return ::GetClassInfoW(::GetModuleHandleW(nullptr), runner::kWindowClassName, &description) !=
           0;
}

std::optional<WPARAM> RunMessageLoop() {
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 5000, nullptr);
    std::optional<WPARAM> quit_code;
    MSG message;
    while (true) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            // GetMessageW returns 0 for WM_QUIT, whose wParam carries the exit code.
            quit_code = message.wParam;
            break;
        }
        // An error or the watchdog's own tick ends the loop with no quit code.
        if (got < 0 || (message.message == WM_TIMER && message.wParam == watchdog)) {
            break;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::KillTimer(nullptr, watchdog);
    return quit_code;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

}  // namespace korvane::test
