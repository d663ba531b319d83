#pragma once

// The window-manager operations on a top-level window, in plain Win32: on Windows the engine's
// view is a child of the host's window, and moving, sizing and the window's states belong to
// that top-level window. Positions and sizes are physical pixels of the window's content (its
// client area), as the user sees the window; its invisible resize borders are not counted.

#include <windows.h>

#include <optional>

namespace korvane::top_level {

struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The top-level window that holds a view.
HWND WindowOf(HWND view);

// The window's DPI (96 is a scale of 1): the one scale between the application's logical sizes
// and the window's pixels, both ways.
UINT DpiOf(HWND window);

Bounds GetBounds(HWND window);
void SetSize(HWND window, int width, int height);
void SetPosition(HWND window, int x, int y);
// Held whenever the user resizes the window, also on a monitor of another DPI.
void SetMinimumSize(HWND window, int width, int height);

void Maximize(HWND window);
void Unmaximize(HWND window);
void Minimize(HWND window);
// Out of the minimised state, back to normal or maximised as it was before.
void Restore(HWND window);
bool IsMaximized(HWND window);
bool IsMinimized(HWND window);
bool IsFullScreen(HWND window);
// Full screen covers the window's monitor without any frame; leaving puts back frame, place
// and state.
void SetFullScreen(HWND window, bool full_screen);

// Removes the system caption and keeps the resize borders, the shadow and snapping; the
// content then reaches the window's top edge.
void SetTitleBarHidden(HWND window, bool hidden);

void Focus(HWND window);
// Asks the window to close, as its close button would.
void Close(HWND window);
// Starts the system's move loop, which follows the pointer until the primary button goes up;
// false when the button is no longer down or the window is in full screen.
bool StartMove(HWND window);

// The window's answer to a message of its own that the frame decides (the hidden title bar,
// the minimum size); none for every other message. Top-level windows offer it their messages.
std::optional<LRESULT> HandleFrameMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A view covering its window's content answers a hit test with this: transparent over the
// window's top resize edge, so that the window sizes itself there; none elsewhere.
std::optional<LRESULT> HitTestThroughView(HWND view, LPARAM point);

}  // namespace korvane::top_level
