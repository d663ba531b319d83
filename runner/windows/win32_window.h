#pragma once

#include <windows.h>

#include <string>

namespace korvane::runner {

// The class of the launcher's top-level window.
inline constexpr wchar_t kWindowClassName[] = L"KORVANE_LAUNCHER_WINDOW";

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// A top-level window whose frame is scaled to its monitor's DPI and follows the system's light
// or dark app setting. It keeps one child sized to its client area. The window class is
// registered while at least one window object lives.
class Win32Window {
public:
    Win32Window();
    virtual ~Win32Window();

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden, with origin and size in units of 96 DPI, then runs AfterCreate.
    bool OpenWindow(const std::wstring& title, Point origin, Size size);
    // Destroys the window and, when no window object is left, unregisters the class.
    void DestroyWindowAndClass();
    // Answers whether the window was visible before.
    bool ShowOnScreen();
    void AttachChild(HWND content);
    RECT ClientRect() const;
    // Whether destroying the window ends the message loop.
    void SetExitOnClose(bool exit_on_close);

    HWND GetHandle() const { return window_handle_; }

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) noexcept;

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool AfterCreate();
    virtual void BeforeDestroy();

private:
    HWND window_handle_ = nullptr;
    HWND child_content_ = nullptr;
    bool exit_on_close_ = false;
};

// Makes the window's frame dark when the user's apps are set to dark, light otherwise; leaves
// it alone when the setting cannot be read.
void ApplySystemTheme(HWND window);

// Sets a window attribute as DwmSetWindowAttribute does. Tests replace it: Wine's does nothing.
using SetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
// Answers the function it replaced.
SetWindowAttributeFunction ReplaceSetWindowAttribute(SetWindowAttributeFunction function);

}  // namespace korvane::runner
