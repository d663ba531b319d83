#pragma once

#include <windows.h>

namespace korvane::top_level {

// Whether a taskbar that hides itself sits on an edge (ABE_LEFT, ABE_TOP, ABE_RIGHT, ABE_BOTTOM)
// of the monitor with this rectangle.
using AutoHideBarQuery = bool (*)(const RECT& monitor, UINT edge);

// Answers the query it replaced. Tests answer it: Wine has no taskbar.
AutoHideBarQuery ReplaceAutoHideBarQuery(AutoHideBarQuery query);

// A maximised window's content, kept one pixel short of each edge of its monitor that holds
// a taskbar hiding itself: content covering the whole monitor counts as a full-screen program,
// over which such a taskbar never comes up.
RECT LeaveAutoHideBarsRoom(RECT content, const RECT& monitor);

}  // namespace korvane::top_level
