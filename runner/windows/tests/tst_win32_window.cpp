#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <korvane/engine.h>

#include "standin.h"
#include "support.h"
#include "win32_window.h"

namespace {

using namespace korvane;

constexpr runner::Point kOrigin{10, 10};
constexpr runner::Size kSize{1280, 720};

// The monitor DPI to simulate and the outer frame expected at that DPI for the fixed origin and
// size.
struct DpiCase {
    unsigned int dpi;
    RECT frame;
};

// Names the case in test listings, instead of its bytes.
void PrintTo(const DpiCase& c, std::ostream* out) {
    *out << c.dpi;
}

class WindowAtDpi : public testing::TestWithParam<DpiCase> {};

TEST_P(WindowAtDpi, IsCreatedHiddenWithItsFrameScaledToTheMonitor) {
    standin::SetMonitorDpi(GetParam().dpi);
    runner::Win32Window window;
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    EXPECT_EQ(test::WindowRect(window.GetHandle()), GetParam().frame);
    EXPECT_FALSE(::IsWindowVisible(window.GetHandle()));
}

// Frames are scaled by dpi/96: at 120 the factor is 1.25, so the origin 10 gives 12.5, expected as
// 12, and 12 + 1280 × 1.25 = 1612, 12 + 720 × 1.25 = 912; at 144 the factor 1.5 gives 15, 15 +
// 1920 and 15 + 1080.
INSTANTIATE_TEST_SUITE_P(Dpi, WindowAtDpi,
                         testing::Values(DpiCase{96, {10, 10, 1290, 730}},
                                         DpiCase{120, {12, 12, 1612, 912}},
                                         DpiCase{144, {15, 15, 1935, 1095}}),
                         [](const testing::TestParamInfo<DpiCase>& info) {
                             return std::to_string(info.param.dpi);
                         });

// The engine names a monitor by its own number; a system handle is no monitor to it.
TEST(StandinEngine, AnswersTheDpiOfItsOwnMonitorNumbersOnly) {
    standin::SetMonitorDpi(144);
    const engine::NativeHandle nearest = engine::monitorNearest(kOrigin.x, kOrigin.y);
    EXPECT_NE(nearest, 0u);
    EXPECT_EQ(engine::monitorDpi(nearest), 144u);
    const HMONITOR system =
        ::MonitorFromPoint(POINT{kOrigin.x, kOrigin.y}, MONITOR_DEFAULTTONEAREST);
    EXPECT_EQ(engine::monitorDpi(reinterpret_cast<engine::NativeHandle>(system)), 96u);
    EXPECT_EQ(engine::monitorDpi(0), 96u);
    standin::SetMonitorDpi(0);
}

TEST(Win32Window, MovesToTheRectangleSuggestedWhenTheDpiChanges) {
    runner::Win32Window window;
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    // The message is sent by hand with a rectangle unlike the current frame, so a match shows the
    // window took the suggestion.
    RECT suggested{200, 150, 1800, 1050};
    ::SendMessageW(window.GetHandle(), WM_DPICHANGED, MAKEWPARAM(120, 120),
                   reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(test::WindowRect(window.GetHandle()), suggested);
}

TEST(Win32Window, KeepsItsChildCoveringTheClientArea) {
    runner::Win32Window window;
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    // Created under HWND_MESSAGE, the child starts outside the window, so the check below also
    // shows that AttachChild reparents it.
    const HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                         HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    window.AttachChild(child);

    const auto child_covers_client_area = [&] {
        RECT client = window.ClientRect();
        ::MapWindowPoints(window.GetHandle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        return test::WindowRect(child) == client && ::GetParent(child) == window.GetHandle();
    };
    EXPECT_TRUE(child_covers_client_area());
    ::SetWindowPos(window.GetHandle(), nullptr, 40, 30, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(child_covers_client_area());
}

TEST(Win32Window, ClosingEndsTheLoopAndTheLastObjectUnregistersTheClass) {
    // Two live objects share the one registered class: it must outlive the first object and go
    // with the second.
    auto closed = std::make_unique<runner::Win32Window>();
    auto other = std::make_unique<runner::Win32Window>();
    ASSERT_TRUE(closed->OpenWindow(L"korvane_launcher", kOrigin, kSize));
    ASSERT_TRUE(other->OpenWindow(L"korvane_launcher", kOrigin, kSize));
    // With this set, closing the window ends test::RunMessageLoop with code 0.
    closed->SetExitOnClose(true);

    ::PostMessageW(closed->GetHandle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(test::RunMessageLoop(), std::optional<WPARAM>(0));
    // The object drops its handle once its window is destroyed.
    EXPECT_EQ(closed->GetHandle(), nullptr);

    closed.reset();
    EXPECT_TRUE(test::WindowClassRegistered());
    other.reset();
    EXPECT_FALSE(test::WindowClassRegistered());
}

TEST(Win32Window, ReopeningReplacesTheEarlierWindow) {
    runner::Win32Window window;
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    const HWND first = window.GetHandle();
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    // The earlier window is destroyed, while the class stays registered for the new one.
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_TRUE(::IsWindow(window.GetHandle()));
    EXPECT_TRUE(test::WindowClassRegistered());
}

// The frame attribute calls the runner made; Wine's own call has no effect to observe.
struct AttributeCall {
    HWND window;
    DWORD attribute;
    BOOL value;
    DWORD size;
};
// Filled by RecordAttribute and cleared before each opening or message, so it holds only the calls
// that step made.
std::vector<AttributeCall> attribute_calls;

// Has the shape of DwmSetWindowAttribute, reads the value as a BOOL to match the 4-byte size the
// test expects, and always reports success.
HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
    attribute_calls.push_back({window, attribute, *static_cast<const BOOL*>(value), size});
    return S_OK;
}

constexpr wchar_t kPersonalize[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Sets the light-app value (none: removes it) and puts the earlier one back when done.
class LightAppSetting {
public:
    // Saves the current value with its type and size, so the destructor can write back what was
    // there.
    LightAppSetting() {
        saved_size_ = sizeof(saved_);
        had_value_ =
            ::RegGetValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", RRF_RT_ANY,
                           &saved_type_, saved_, &saved_size_) == ERROR_SUCCESS;
    }
    ~LightAppSetting() {
        if (had_value_) {
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", saved_type_,
                              saved_, saved_size_);
        } else {
            Remove();
        }
    }
    void SetNumber(DWORD value) {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_DWORD, &value,
                          sizeof(value));
    }
    // The size counts the terminating null, as REG_SZ data needs.
    void SetText(const wchar_t* text) {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_SZ, text,
                          static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    }
    void Remove() { ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme"); }

private:
    bool had_value_ = false;
    DWORD saved_type_ = 0;
    BYTE saved_[64]{};
    DWORD saved_size_ = 0;
};

// One test for all of it: the setting is shared by every process of the Wine prefix.
TEST(SystemTheme, TheFrameIsDarkExactlyWhileAppsAreSetToDark) {
    // The previous setter is kept and put back at the end of the test.
    const auto replaced = runner::ReplaceSetWindowAttribute(&RecordAttribute);
    LightAppSetting setting;
    struct Case {
        const char* name;
        std::function<void()> set;
        std::optional<BOOL> dark;
    };
    // A value of 0 asks for a dark frame and any other number, such as 7, for a light one; a
    // missing value, or a text even when it reads "0", leads to no attribute call at all.
    const Case cases[] = {
        {"dark apps", [&] { setting.SetNumber(0); }, TRUE},
        {"light apps", [&] { setting.SetNumber(1); }, FALSE},
        {"another number", [&] { setting.SetNumber(7); }, FALSE},
        {"missing", [&] { setting.Remove(); }, std::nullopt},
        {"not a number", [&] { setting.SetText(L"0"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        attribute_calls.clear();
        runner::Win32Window window;
        ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
        if (c.dark) {
            ASSERT_EQ(attribute_calls.size(), 1u);
            EXPECT_EQ(attribute_calls[0].window, window.GetHandle());
            EXPECT_EQ(attribute_calls[0].attribute, 20u);
            EXPECT_EQ(attribute_calls[0].value, *c.dark);
            EXPECT_EQ(attribute_calls[0].size, 4u);
        } else {
            EXPECT_TRUE(attribute_calls.empty());
        }
    }

    // A switch while the window is open shows at the next colorization change.
    setting.SetNumber(1);
    runner::Win32Window window;
    ASSERT_TRUE(window.OpenWindow(L"korvane_launcher", kOrigin, kSize));
    // Changed after the window has opened, so the new value takes effect only when the message
    // below is handled.
    setting.SetNumber(0);
    attribute_calls.clear();
    ::SendMessageW(window.GetHandle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    ASSERT_EQ(attribute_calls.size(), 1u);
    EXPECT_EQ(attribute_calls[0].value, TRUE);
    runner::ReplaceSetWindowAttribute(replaced);
}

}  // namespace
