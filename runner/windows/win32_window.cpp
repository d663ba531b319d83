/*
 * Wraps one top-level Win32 window per object. OpenWindow registers a window class shared by the
 * whole process, then creates the window with 96-DPI coordinates scaled to the nearest monitor's
 * DPI. It passes `this` as the creation parameter so WindowProcedure can bind the handle to its
 * object on WM_NCCREATE; later messages go to the virtual HandleMessage. HandleMessage first
 * offers each message to the top_level frame handling, then keeps the one attached child covering
 * the client area and focused. A count of live objects decides when the shared class is
 * unregistered, and ApplySystemTheme turns the frame's dark setting on or off from the user's app
 * theme through a replaceable function pointer.
 */
#include "win32_window.h"

#include <dwmapi.h>

#include <korvane/engine.h>

#include "top_level_window.h"

#include "resources/resource_ids.h"

namespace korvane::runner {
namespace {

// Not declared by every SDK's headers.
constexpr DWORD kUseImmersiveDarkMode = 20;

constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kAppsUseLightTheme[] = L"AppsUseLightTheme";

// Counts constructed but not yet destructed Win32Window objects. DestroyWindowAndClass unregisters
// the class only when this is zero, so only the last object's destructor can bring that about.
int live_window_objects = 0;

// The function ApplySystemTheme calls to set the dark-frame attribute; ReplaceSetWindowAttribute
// swaps it, and it starts as DWM's own function.
SetWindowAttributeFunction set_window_attribute = &::DwmSetWindowAttribute;

struct WindowClass {
    bool registered = false;
};

// A function-local static, so the registration flag is created on first use and shared by every
// window object.
WindowClass& TheWindowClass() {
    static WindowClass window_class;
    return window_class;
}

// Registers at most once while the flag is set; if RegisterClassW fails the flag stays false, so
// the next OpenWindow tries again.
bool RegisterTheWindowClass() {
    WindowClass& window_class = TheWindowClass();
    if (window_class.registered) {
        return true;
    }
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW description{};
    description.style = CS_HREDRAW | CS_VREDRAW;
    // Every window of the class sends its messages through this static procedure, which finds its
    // object from GWLP_USERDATA.
    description.lpfnWndProc = &Win32Window::WindowProcedure;
    description.hInstance = instance;
    description.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(KORVANE_APP_ICON));
    description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    description.lpszClassName = kWindowClassName;
    window_class.registered = ::RegisterClassW(&description) != 0;
    return window_class.registered;
}

void UnregisterTheWindowClass() {
    WindowClass& window_class = TheWindowClass();
    // Fails while a window of the class still exists (inside its WM_DESTROY): the class then
    // stays registered, and the caller that destroyed the window unregisters it afterwards.
    if (window_class.registered &&
        ::UnregisterClassW(kWindowClassName, ::GetModuleHandleW(nullptr))) {
        window_class.registered = false;
    }
}

// Truncates toward zero: at scale 1.5, 100 units give 150 and 101 give 151, since 151.5 is cut
// down.
int Scale(int units, double scale) {
    return static_cast<int>(units * scale);
}

// Lets the system scale the caption and borders with the DPI where it offers to.
void EnableFrameScaling(HWND window) {
    // Looked up at run time, so no import of EnableNonClientDpiScaling is needed and nothing
    // happens where User32 lacks it; the LoadLibraryW reference is released by the FreeLibrary
    // below.
    const HMODULE user32 = ::LoadLibraryW(L"User32.dll");
    if (user32 == nullptr) {
        return;
    }
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    const auto enable = reinterpret_cast<EnableNonClientDpiScalingFunction>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) {
        enable(window);
    }
    ::FreeLibrary(user32);
}

// Client coordinates start at 0,0, so the child fills the parent's client rectangle exactly and is
// repainted at its new size.
void CoverClientArea(HWND parent, HWND child) {
    RECT frame{};
    ::GetClientRect(parent, &frame);
    ::MoveWindow(child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 TRUE);
}

}  // namespace

Win32Window::Win32Window() {
    ++live_window_objects;
}

// Decrementing before destroying lets the last object's destruction see zero and unregister the
// class.
Win32Window::~Win32Window() {
    --live_window_objects;
    DestroyWindowAndClass();
}

bool Win32Window::OpenWindow(const std::wstring& title, Point origin, Size size) {
    // Any earlier window of this object goes first, so one object owns at most one window; the
    // class survives because this object still counts as live.
    DestroyWindowAndClass();
    if (!RegisterTheWindowClass()) {
        return false;
    }
    // The scale is the nearest monitor's DPI over 96: at 120 DPI an origin of (10, 20) and a size
    // of 800x600 become (12, 25) and 1000x750.
    const double scale = engine::monitorDpi(engine::monitorNearest(origin.x, origin.y)) / 96.0;
    // Passing this lets WM_NCCREATE store the object pointer before CreateWindowExW returns.
    // Without WS_VISIBLE the window stays hidden until ShowOnScreen.
    const HWND window = ::CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                          Scale(origin.x, scale), Scale(origin.y, scale),
                                          Scale(size.width, scale), Scale(size.height, scale),
                                          nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
    if (window == nullptr) {
        return false;
    }
    ApplySystemTheme(window);
    // A false AfterCreate makes OpenWindow answer false, but the window it created stays.
    return AfterCreate();
}

void Win32Window::DestroyWindowAndClass() {
    // Runs on every call, even when no window exists. From the base destructor only the base hook
    // runs, because a derived override is no longer reachable there.
    BeforeDestroy();
    // DestroyWindow sends WM_DESTROY, whose handler nulls the handle and calls this method again;
    // that inner call finds no handle and does not destroy twice.
    if (window_handle_ != nullptr) {
        ::DestroyWindow(window_handle_);
        window_handle_ = nullptr;
    }
    // The child goes with its parent; its handle may be reused.
    child_content_ = nullptr;
    if (live_window_objects == 0) {
        UnregisterTheWindowClass();
    }
}

bool Win32Window::ShowOnScreen() {
    return ::ShowWindow(window_handle_, SW_SHOWNORMAL) != 0;
}

void Win32Window::AttachChild(HWND content) {
    child_content_ = content;
    // A window put into another takes the child style first: a popup inside a parent is still
    // a top-level window to the system.
    const LONG_PTR style = ::GetWindowLongPtrW(content, GWL_STYLE);
    ::SetWindowLongPtrW(content, GWL_STYLE, (style & ~WS_POPUP) | WS_CHILD);
    ::SetParent(content, window_handle_);
    CoverClientArea(window_handle_, content);
    ::SetFocus(child_content_);
}

RECT Win32Window::ClientRect() const {
    RECT frame{};
    ::GetClientRect(window_handle_, &frame);
    return frame;
}

void Win32Window::SetExitOnClose(bool exit_on_close) {
    exit_on_close_ = exit_on_close;
}

bool Win32Window::AfterCreate() {
    return true;
}

void Win32Window::BeforeDestroy() {}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) noexcept {
    // WM_NCCREATE is the first message that carries the creation parameter. Messages that come
    // before it find no pointer in GWLP_USERDATA and go to DefWindowProcW below.
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        EnableFrameScaling(window);
        // Set here rather than after CreateWindowExW returns, so HandleMessage already has the
        // handle during the creation messages.
        self->window_handle_ = window;
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam,
                                   LPARAM lparam) noexcept {
    // The window-manager plugin shapes the frame (hidden title bar, minimum size).
    if (const auto answer = top_level::HandleFrameMessage(window, message, wparam, lparam)) {
        return *answer;
    }
    switch (message) {
        case WM_DESTROY:
            // Nulled before DestroyWindowAndClass so that it does not call DestroyWindow on a
            // window that is already being destroyed.
            window_handle_ = nullptr;
            DestroyWindowAndClass();
            if (exit_on_close_) {
                ::PostQuitMessage(0);
            }
            return 0;
        // lparam points to the system's suggested rectangle for the new DPI. Adopting it resizes
        // the window, and the WM_SIZE that follows re-covers the child.
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            ::SetWindowPos(window, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            if (child_content_ != nullptr) {
                CoverClientArea(window, child_content_);
            }
            return 0;
        case WM_EXITSIZEMOVE:
            // The system's move loop took the release of the button that started it, so the
            // child still holds that button down; the end of the loop tells it the button's
            // state again, else it takes its next press for a second one and loses it.
            if (child_content_ != nullptr) {
                ::SendMessageW(child_content_, WM_EXITSIZEMOVE, 0, 0);
            }
            return 0;
        case WM_ACTIVATE:
            if (child_content_ != nullptr) {
                ::SetFocus(child_content_);
            }
            return 0;
        // Re-reads the registry, so the frame follows a change of the app theme without a restart.
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            ApplySystemTheme(window);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wparam, lparam);
    }
}

void ApplySystemTheme(HWND window) {
    DWORD light = 0;
    DWORD size = sizeof(light);
    const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kAppsUseLightTheme,
                                          RRF_RT_REG_DWORD, nullptr, &light, &size);
    // A missing key or value, or one that is not a REG_DWORD, leaves the frame as it is.
    if (status != ERROR_SUCCESS) {
        return;
    }
    // Dark only when the value reads 0; any nonzero value gives a light frame.
    const BOOL dark = light == 0 ? TRUE : FALSE;
    set_window_attribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

SetWindowAttributeFunction ReplaceSetWindowAttribute(SetWindowAttributeFunction function) {
    const SetWindowAttributeFunction replaced = set_window_attribute;
    set_window_attribute = function;
    return replaced;
}

}  // namespace korvane::runner
