#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <ostream>

// Found by argument lookup: RECT is in the global namespace.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& r, std::ostream* out) {
    *out << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

namespace korvane::test {

// Dispatches this thread's messages until `done` answers true; false after `timeout_ms`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms = 5000);

// Whether the launcher's window class is registered in this process.
bool WindowClassRegistered();

// Runs the message loop as the program does; the quit code, or none within five seconds.
std::optional<WPARAM> RunMessageLoop();

RECT WindowRect(HWND window);

}  // namespace korvane::test
