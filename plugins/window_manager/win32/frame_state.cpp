/*
 * Keeps one FrameState per window, stored as a window property that points into the process heap.
 * FrameStateOf finds or creates it, FindFrameState only finds it, and DropFrameState removes and
 * frees it.
 */
#include "frame_state.h"

#include <new>

namespace korvane::top_level {
namespace {

constexpr wchar_t kProperty[] = L"korvane.frame_state";

}  // namespace

bool ContentTakesTopBorder(const FrameState* state) {
    return state != nullptr && state->title_bar_hidden && !state->full_screen;
}

FrameState* FindFrameState(HWND window) {
    return static_cast<FrameState*>(::GetPropW(window, kProperty));
}

FrameState* FrameStateOf(HWND window) {
    if (FrameState* state = FindFrameState(window)) {
        return state;
    }
    void* memory = ::HeapAlloc(::GetProcessHeap(), 0, sizeof(FrameState));
    if (memory == nullptr) {
        return nullptr;
    }
    // Placement new runs the member initialisers, so a fresh state starts with every field zero or
    // false.
    auto* state = new (memory) FrameState;
    // If the property cannot be set, the memory is freed at once, so no state exists that the
    // window cannot find.
    if (!::SetPropW(window, kProperty, state)) {
        ::HeapFree(::GetProcessHeap(), 0, memory);
        return nullptr;
    }
    return state;
}

void DropFrameState(HWND window) {
    if (void* memory = ::RemovePropW(window, kProperty)) {
        ::HeapFree(::GetProcessHeap(), 0, memory);
    }
}

}  // namespace korvane::top_level
