// The window-manager operations against the host's real window, with the stand-in engine's
// view inside it as the view of the launcher is on Windows.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "auto_hide_bars.h"
#include "host_window.h"
#include "standin.h"
#include "support.h"
#include "top_level_window.h"

namespace {

using namespace korvane;

// The host window, shown at the view's first frame, and the view inside it.
class TopLevelWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_window_.OpenWindow(L"korvane_launcher", {10, 10}, {1280, 720}));
        ASSERT_TRUE(test::PumpUntil([&] { return ::IsWindowVisible(host_window_.GetHandle()); }));
        view_ = ::GetWindow(host_window_.GetHandle(), GW_CHILD);
        ASSERT_NE(view_, nullptr);
        host_ = top_level::WindowOf(view_);
        ASSERT_EQ(host_, host_window_.GetHandle());
    }

    RECT Content() const {
        RECT content = host_window_.ClientRect();
        ::MapWindowPoints(host_, nullptr, reinterpret_cast<POINT*>(&content), 2);
        return content;
    }

    bool ViewCoversTheContent() const { return test::WindowRect(view_) == Content(); }

    LONG_PTR Style() const { return ::GetWindowLongPtrW(host_, GWL_STYLE); }

    LRESULT HitTest(int x, int y) const {
        return ::SendMessageW(host_, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    }

    RECT Monitor(bool work_area) const {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(host_, MONITOR_DEFAULTTONEAREST), &monitor);
        return work_area ? monitor.rcWork : monitor.rcMonitor;
    }

    runner::HostWindow host_window_{engine::Project{}};
    HWND view_ = nullptr;
    HWND host_ = nullptr;
};

TEST_F(TopLevelWindow, AHiddenTitleBarLeavesTheResizeBordersAndTheContentToTheView) {
    top_level::SetTitleBarHidden(host_, true);
    EXPECT_EQ(Style() & WS_CAPTION, 0);
    EXPECT_NE(Style() & WS_THICKFRAME, 0);
    const RECT outer = test::WindowRect(host_);
    const RECT content = Content();
    EXPECT_EQ(content.top, outer.top);
    EXPECT_GT(content.left, outer.left);
    EXPECT_GT(outer.bottom, content.bottom);
    EXPECT_TRUE(ViewCoversTheContent());

    // The borders size the window, the top edge of the content too, and the view lets the
    // pointer through to the window there.
    const int middle = (content.left + content.right) / 2;
    EXPECT_EQ(HitTest(outer.left, content.top + 100), HTLEFT);
    EXPECT_EQ(HitTest(middle, outer.bottom - 1), HTBOTTOM);
    EXPECT_EQ(HitTest(middle, content.top + 1), HTTOP);
    EXPECT_EQ(HitTest(content.left + 1, content.top + 1), HTTOPLEFT);
    EXPECT_EQ(HitTest(middle, content.top + 100), HTCLIENT);
    EXPECT_EQ(top_level::HitTestThroughView(view_, MAKELPARAM(middle, content.top + 1)),
              std::optional<LRESULT>(HTTRANSPARENT));
    EXPECT_EQ(top_level::HitTestThroughView(view_, MAKELPARAM(middle, content.top + 100)),
              std::nullopt);

    // Maximised, the whole content is on the work area and nothing sizes it.
    top_level::Maximize(host_);
    EXPECT_TRUE(::IsZoomed(host_));
    EXPECT_EQ(Content(), Monitor(true));
    EXPECT_TRUE(ViewCoversTheContent());
    EXPECT_EQ(HitTest(middle, Content().top + 1), HTCLIENT);

    top_level::Unmaximize(host_);
    top_level::SetTitleBarHidden(host_, false);
    EXPECT_NE(Style() & WS_CAPTION, 0);
    EXPECT_GT(Content().top, test::WindowRect(host_).top);
    EXPECT_TRUE(ViewCoversTheContent());
}

TEST_F(TopLevelWindow, BoundsAreTheContentsAndItsMinimumSizeHoldsOnAResize) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "title bar hidden" : "title bar shown");
        top_level::SetTitleBarHidden(host_, hidden);
        top_level::SetSize(host_, 1240, 790);
        top_level::SetPosition(host_, 100, 80);
        const top_level::Bounds bounds = top_level::GetBounds(host_);
        EXPECT_EQ(Content(), (RECT{100, 80, 1340, 870}));
        EXPECT_EQ(bounds.x, 100);
        EXPECT_EQ(bounds.y, 80);
        EXPECT_EQ(bounds.width, 1240);
        EXPECT_EQ(bounds.height, 790);
        EXPECT_TRUE(ViewCoversTheContent());

        top_level::SetMinimumSize(host_, 980, 680);
        ::SetWindowPos(host_, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(Content(), (RECT{100, 80, 1080, 760}));
        EXPECT_TRUE(ViewCoversTheContent());
    }
}

TEST_F(TopLevelWindow, StatesAreTheHostWindows) {
    top_level::SetTitleBarHidden(host_, true);
    const RECT normal = test::WindowRect(host_);

    top_level::Minimize(host_);
    EXPECT_TRUE(::IsIconic(host_));
    EXPECT_TRUE(top_level::IsMinimized(host_));
    top_level::Restore(host_);
    EXPECT_FALSE(top_level::IsMinimized(host_));
    EXPECT_EQ(test::WindowRect(host_), normal);

    // Restoring a maximised window that was minimised brings it back maximised.
    top_level::Maximize(host_);
    EXPECT_TRUE(top_level::IsMaximized(host_));
    top_level::Minimize(host_);
    top_level::Restore(host_);
    EXPECT_TRUE(::IsZoomed(host_));
    top_level::Unmaximize(host_);
    EXPECT_FALSE(top_level::IsMaximized(host_));
    EXPECT_EQ(test::WindowRect(host_), normal);

    top_level::SetFullScreen(host_, true);
    EXPECT_TRUE(top_level::IsFullScreen(host_));
    EXPECT_EQ(test::WindowRect(host_), Monitor(false));
    EXPECT_EQ(Content(), Monitor(false));
    EXPECT_EQ(Style() & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_TRUE(ViewCoversTheContent());
    top_level::SetFullScreen(host_, false);
    EXPECT_FALSE(top_level::IsFullScreen(host_));
    EXPECT_EQ(test::WindowRect(host_), normal);
    EXPECT_EQ(Style() & (WS_CAPTION | WS_THICKFRAME), WS_THICKFRAME);
    EXPECT_TRUE(ViewCoversTheContent());
}

// Wine keeps one DPI and never sends the change: the test sends it as the system would.
TEST_F(TopLevelWindow, AtAnotherDpiTheHostTakesTheRectangleTheSystemSuggests) {
    top_level::SetTitleBarHidden(host_, true);
    top_level::SetMinimumSize(host_, 980, 680);
    RECT suggested{200, 150, 1800, 1050};
    ::SendMessageW(host_, WM_DPICHANGED, MAKEWPARAM(120, 120),
                   reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(test::WindowRect(host_), suggested);
    EXPECT_EQ(Content().top, suggested.top);
    EXPECT_TRUE(ViewCoversTheContent());
}

// The edges the test says hold a taskbar that hides itself, and the monitors asked about.
UINT auto_hide_edges = 0;  // bits 1 << ABE_*
std::vector<RECT> monitors_asked;

bool AnswerAutoHideBar(const RECT& monitor, UINT edge) {
    monitors_asked.push_back(monitor);
    return (auto_hide_edges & (1u << edge)) != 0;
}

// Wine has no taskbar: the test answers the query and checks the content the frame computes.
TEST_F(TopLevelWindow, MaximisedTheContentLeavesATaskbarThatHidesItselfRoomToComeUp) {
    const auto replaced = top_level::ReplaceAutoHideBarQuery(&AnswerAutoHideBar);
    top_level::SetTitleBarHidden(host_, true);
    const RECT monitor = Monitor(false);
    // The test display has no taskbar: the work area is the whole monitor.
    ASSERT_EQ(Monitor(true), monitor);
    struct Case {
        const char* name;
        UINT edges;
        RECT content;
    };
    const Case cases[] = {
        {"none", 0, monitor},
        {"bottom",
         1u << ABE_BOTTOM,
         {monitor.left, monitor.top, monitor.right, monitor.bottom - 1}},
        {"top", 1u << ABE_TOP, {monitor.left, monitor.top + 1, monitor.right, monitor.bottom}},
        {"left", 1u << ABE_LEFT, {monitor.left + 1, monitor.top, monitor.right, monitor.bottom}},
        {"right", 1u << ABE_RIGHT, {monitor.left, monitor.top, monitor.right - 1, monitor.bottom}},
        {"left and bottom",
         (1u << ABE_LEFT) | (1u << ABE_BOTTOM),
         {monitor.left + 1, monitor.top, monitor.right, monitor.bottom - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto_hide_edges = c.edges;
        monitors_asked.clear();
        top_level::Maximize(host_);
        ASSERT_TRUE(::IsZoomed(host_));
        EXPECT_EQ(Content(), c.content);
        EXPECT_TRUE(ViewCoversTheContent());
        ASSERT_FALSE(monitors_asked.empty());
        EXPECT_EQ(monitors_asked.back(), monitor);
        top_level::Unmaximize(host_);
    }

    // A normal window is left as it is.
    auto_hide_edges = (1u << ABE_LEFT) | (1u << ABE_TOP) | (1u << ABE_RIGHT) | (1u << ABE_BOTTOM);
    top_level::SetSize(host_, 1240, 790);
    top_level::SetPosition(host_, monitor.left, monitor.top);
    EXPECT_EQ(Content(), (RECT{monitor.left, monitor.top, monitor.left + 1240, monitor.top + 790}));
    top_level::ReplaceAutoHideBarQuery(replaced);
}

// A size and position set or kept in any state are the ones the window comes back to: the
// frame never counts the rectangles of the minimised or maximised window.
TEST_F(TopLevelWindow, ARestoreComesBackToTheSizeAndPlaceOfTheNormalWindow) {
    struct Case {
        bool hidden;
        SIZE size;
    };
    for (const Case c : {Case{true, {980, 680}}, Case{true, {1000, 690}}, Case{false, {980, 680}},
                         Case{false, {1000, 690}}}) {
        SCOPED_TRACE(std::string(c.hidden ? "title bar hidden, " : "title bar shown, ") +
                     std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy));
        top_level::SetTitleBarHidden(host_, c.hidden);
        top_level::SetMinimumSize(host_, 980, 680);
        top_level::SetSize(host_, c.size.cx, c.size.cy);
        top_level::SetPosition(host_, 100, 80);
        const RECT normal{100, 80, 100 + c.size.cx, 80 + c.size.cy};
        ASSERT_EQ(Content(), normal);
        const RECT outer = test::WindowRect(host_);

        top_level::Minimize(host_);
        top_level::Restore(host_);
        EXPECT_EQ(Content(), normal);
        EXPECT_EQ(test::WindowRect(host_), outer);

        top_level::Maximize(host_);
        top_level::Unmaximize(host_);
        EXPECT_EQ(Content(), normal);
        EXPECT_EQ(test::WindowRect(host_), outer);

        // Set while minimised or maximised, size and place wait for the restore.
        top_level::Minimize(host_);
        top_level::SetSize(host_, 1100, 720);
        top_level::SetPosition(host_, 140, 90);
        EXPECT_TRUE(::IsIconic(host_));
        top_level::Restore(host_);
        EXPECT_EQ(Content(), (RECT{140, 90, 1240, 810}));

        top_level::Maximize(host_);
        top_level::SetSize(host_, c.size.cx, c.size.cy);
        top_level::SetPosition(host_, 100, 80);
        EXPECT_TRUE(::IsZoomed(host_));
        top_level::Unmaximize(host_);
        EXPECT_EQ(Content(), normal);
        EXPECT_TRUE(ViewCoversTheContent());
    }
}

TEST_F(TopLevelWindow, ClosingItEndsTheMessageLoop) {
    host_window_.SetExitOnClose(true);
    top_level::Close(host_);
    EXPECT_EQ(test::RunMessageLoop(), std::optional<WPARAM>(0));
    EXPECT_FALSE(::IsWindow(host_));
}

void SendButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof(input));
}

bool PrimaryButtonDown() {
    return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// The system's move loop itself is the system's; what counts is that the host's window is the
// one asked to follow the pointer, only while the button is down and not in full screen, and
// that the view, whose press started the move and which never sees its release, counts the
// next press and release as a click once the loop has ended. One test: every test process
// shares the button.
TEST_F(TopLevelWindow, ADragMovesTheHostWindowAndTheViewTakesTheNextClick) {
    top_level::SetTitleBarHidden(host_, true);
    // Pressed where no test puts a window.
    ::SetCursorPos(2400, 1300);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(test::PumpUntil(&PrimaryButtonDown));
    top_level::SetFullScreen(host_, true);
    EXPECT_FALSE(top_level::StartMove(host_));
    top_level::SetFullScreen(host_, false);
    // The press in the title bar reached the view, which holds the capture since.
    ::SendMessageW(view_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 20));
    ::SetCapture(view_);
    EXPECT_TRUE(top_level::StartMove(host_));
    EXPECT_EQ(::GetCapture(), nullptr);
    MSG move{};
    ASSERT_TRUE(::PeekMessageW(&move, host_, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_EQ(move.wParam, WPARAM(SC_MOVE | HTCAPTION));
    POINT pointer{};
    ::GetCursorPos(&pointer);
    EXPECT_EQ(move.lParam, MAKELPARAM(pointer.x, pointer.y));
    EXPECT_FALSE(::PeekMessageW(&move, view_, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE));

    // The loop takes the release and ends, as the system runs it for the posted move.
    SendButton(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(test::PumpUntil([] { return !PrimaryButtonDown(); }));
    ::SendMessageW(host_, WM_ENTERSIZEMOVE, 0, 0);
    ::SendMessageW(host_, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_FALSE(top_level::StartMove(host_));
    EXPECT_FALSE(::PeekMessageW(&move, host_, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_NOREMOVE));

    standin::ClearEvents();
    ::SendMessageW(view_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 300));
    ::SendMessageW(view_, WM_LBUTTONUP, 0, MAKELPARAM(600, 300));
    EXPECT_EQ(standin::Events(), std::vector<std::string>{"click"});
}

}  // namespace
