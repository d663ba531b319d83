#pragma once

#include <windows.h>

namespace korvane::top_level {

// What the frame keeps about a window. It lives on the window itself (a window property over
// the process heap), so that every module that handles the window sees the same state.
struct FrameState {
    bool title_bar_hidden = false;
    // Of the content, in units of 96 DPI; zero while none is set.
    SIZE minimum_size{};
    bool full_screen = false;
    LONG_PTR style_before_full_screen = 0;
    WINDOWPLACEMENT placement_before_full_screen{};
};

// Whether the content takes the place of the top border: the title bar is hidden, and the window
// is not in full screen (which has no border). False for no state.
bool ContentTakesTopBorder(const FrameState* state);

// Null while the window has none.
FrameState* FindFrameState(HWND window);
// Null only when no memory is left.
FrameState* FrameStateOf(HWND window);
// Called as the window goes.
void DropFrameState(HWND window);

}  // namespace korvane::top_level
