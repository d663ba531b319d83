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

RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

}  // namespace korvane::test
