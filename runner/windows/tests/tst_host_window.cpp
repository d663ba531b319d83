#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <korvane/app_module.h>

#include "host_window.h"
#include "standin.h"
#include "support.h"

namespace {

using namespace korvane;

constexpr runner::Point kOrigin{10, 10};
constexpr runner::Size kSize{1280, 720};

// Only the entry arguments differ from a default project, so each test states just what it feeds
// the engine.
engine::Project ProjectWithArguments(std::vector<std::string> arguments) {
    engine::Project project;
    project.entryArguments = std::move(arguments);
    return project;
}

TEST(HostWindow, RegistersThePluginsAndStaysHiddenUntilTheFirstFrame) {
    standin::ClearEvents();
    runner::HostWindow window(ProjectWithArguments({"one", "\xd0\xb6"}));
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    const HWND handle = window.GetHandle();
    EXPECT_FALSE(::IsWindowVisible(handle));

    ASSERT_TRUE(test::PumpUntil([&] { return ::IsWindowVisible(handle) != 0; }));
    // Each argument is reported as the hex of its UTF-8 bytes, so "one" appears as [6f6e65]; the
    // plugins follow in this fixed order, and "frame" comes last.
    const std::vector<std::string> expected{
        "arguments [6f6e65] [d0b6]",     "plugin korvane/file_selection",
        "plugin korvane/screen_info",    "plugin korvane/url_launcher",
        "plugin korvane/window_manager", "frame"};
    EXPECT_EQ(standin::Events(), expected);
}

// The engine's view comes as a top-level popup; inside the host it is a child, which takes the
// focus whenever the host is activated.
TEST(HostWindow, PutsTheViewInAsTheChildCoveringTheClientArea) {
    runner::HostWindow window(engine::Project{});
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    const HWND view = ::GetWindow(window.GetHandle(), GW_CHILD);
    ASSERT_NE(view, nullptr);
    // Masking both bits tells a child apart from a window that kept WS_POPUP alongside WS_CHILD.
    EXPECT_EQ(::GetWindowLongPtrW(view, GWL_STYLE) & (WS_CHILD | WS_POPUP), WS_CHILD);
    EXPECT_EQ(::GetAncestor(view, GA_ROOT), window.GetHandle());
    RECT view_frame{};
    ::GetClientRect(view, &view_frame);
    const RECT client = window.ClientRect();
    // A client rectangle starts at 0,0, so equal right and bottom edges mean equal sizes.
    EXPECT_EQ(view_frame.right, client.right);
    EXPECT_EQ(view_frame.bottom, client.bottom);

    ASSERT_TRUE(test::PumpUntil([&] { return ::IsWindowVisible(view) != 0; }));
    ::SetFocus(nullptr);
    ::SendMessageW(window.GetHandle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(::GetFocus(), view);

    ::DestroyWindow(window.GetHandle());
    EXPECT_FALSE(::IsWindow(view));
    // Destroying the host through the system also takes the view down and clears the object's
    // handle.
    EXPECT_EQ(window.GetHandle(), nullptr);
}

TEST(HostWindow, FailsToOpenWhenTheEngineGivesNoView) {
    standin::ClearEvents();
    engine::Project project;
    // A data folder that does not exist leaves the engine without a view.
    project.dataFolder = "no-such-folder";
    runner::HostWindow window(project);
    EXPECT_FALSE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    EXPECT_FALSE(::IsWindowVisible(window.GetHandle()));
    // The predicate is always false, so the pump just runs pending messages; a late plugin or
    // frame event would then still reach the log.
    test::PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(standin::Events().empty());
}

TEST(HostWindow, OpensTheModuleFileTheBuildWrites) {
    // The engine's loader adds the suffix only; the build must not add a prefix either.
    EXPECT_EQ(KORVANE_APP_MODULE_FILE_NAME, std::string(engine::kAppModuleName) + ".dll");
    runner::HostWindow window(engine::Project{});
    EXPECT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
}

TEST(HostWindow, ReloadsTheSystemFontsWhenTheyChange) {
    runner::HostWindow window(engine::Project{});
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    standin::ClearEvents();
    ::SendMessageW(window.GetHandle(), WM_FONTCHANGE, 0, 0);
    const auto events = standin::Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "fonts reloaded"), events.end());
}

}  // namespace
