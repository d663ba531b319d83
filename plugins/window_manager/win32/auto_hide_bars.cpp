/*
 * Pulls a maximised window's content in by one pixel from each monitor edge that it reaches and
 * that holds an auto-hiding taskbar. The shell is asked about each edge through a replaceable
 * function pointer, which starts out as the SHAppBarMessage query.
 */
#include "auto_hide_bars.h"

#include <shellapi.h>

namespace korvane::top_level {
namespace {

bool SystemHasAutoHideBar(const RECT& monitor, UINT edge) {
    APPBARDATA bar{};
    bar.cbSize = sizeof(bar);
    bar.uEdge = edge;
    bar.rc = monitor;
    // ABM_GETAUTOHIDEBAREX answers the bar's handle, or zero when that edge of that monitor has
    // none.
    return ::SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &bar) != 0;
}

AutoHideBarQuery has_auto_hide_bar = &SystemHasAutoHideBar;

}  // namespace

AutoHideBarQuery ReplaceAutoHideBarQuery(AutoHideBarQuery query) {
    const AutoHideBarQuery replaced = has_auto_hide_bar;
    has_auto_hide_bar = query;
    return replaced;
}

RECT LeaveAutoHideBarsRoom(RECT content, const RECT& monitor) {
    // The edge is queried only when the content reaches it. For example, with a monitor's left at
    // 0, content left at 0 and a bar on the left, left becomes 1.
    if (content.left <= monitor.left && has_auto_hide_bar(monitor, ABE_LEFT)) {
        content.left = monitor.left + 1;
    }
    if (content.top <= monitor.top && has_auto_hide_bar(monitor, ABE_TOP)) {
        content.top = monitor.top + 1;
    }
    if (content.right >= monitor.right && has_auto_hide_bar(monitor, ABE_RIGHT)) {
        content.right = monitor.right - 1;
    }
    if (content.bottom >= monitor.bottom && has_auto_hide_bar(monitor, ABE_BOTTOM)) {
        content.bottom = monitor.bottom - 1;
    }
    return content;
}

}  // namespace korvane::top_level
