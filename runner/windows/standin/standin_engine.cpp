// The engine's host interface served by a stand-in, so that the runner builds and runs without
// the UI engine: the view is a plain child window, frames are posted messages.

#include <windows.h>

#include <shellscalingapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include <korvane/app_module.h>
#include <korvane/engine.h>

#include "plugin_registrar.h"
#include "standin.h"

namespace korvane::engine {
namespace {

constexpr wchar_t kViewClassName[] = L"KORVANE_STANDIN_VIEW";
constexpr UINT kFrameMessage = WM_APP + 1;

constexpr NativeHandle kFirstMonitorNumber = 1001;

unsigned int monitor_dpi_override = 0;

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::filesystem::path ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    return std::filesystem::path(path).parent_path();
}

// Opens the module as the engine does (its name and the system's suffix, no prefix); it stays
// loaded.
bool HasAppModule(const std::filesystem::path& data_folder) {
    const auto file = data_folder / (std::string(kAppModuleName) + ".dll");
    const HMODULE module = ::LoadLibraryW(file.c_str());
    return module != nullptr && ::GetProcAddress(module, kAppEntrySymbol) != nullptr;
}

std::vector<HMONITOR> Monitors() {
    std::vector<HMONITOR> monitors;
    ::EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HMONITOR>*>(list)->push_back(monitor);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

class StandinEngine final : public Engine {
public:
    PluginRegistrar* registrarForPlugin(const std::string& name) override {
        auto& registrar = registrars_[name];
        if (!registrar) {
            registrar = std::make_unique<PluginRegistrar>(name);
        }
        return registrar.get();
    }

    void setNextFrameCallback(std::function<void()> callback) override {
        next_frame_ = std::move(callback);
    }

    void reloadSystemFonts() override { standin::Record("fonts reloaded"); }

    void DrawFrame() {
        standin::Record("frame");
        if (auto callback = std::exchange(next_frame_, nullptr)) {
            callback();
        }
    }

private:
    std::map<std::string, std::unique_ptr<PluginRegistrar>> registrars_;
    std::function<void()> next_frame_;
};

// The primary button as the view sees it, kept in the view window's extra bytes. Like the
// engine's view, it follows the button from its own messages: a press while it holds the button
// down is lost (it ends the earlier press instead of starting a click), and it asks for the
// button's true state only when a move loop it was given ends.
enum ViewButton : LONG_PTR { kButtonUp, kButtonPressed, kButtonHeld };

void TrackButton(HWND window, UINT message) {
    const auto button = static_cast<ViewButton>(::GetWindowLongPtrW(window, 0));
    ViewButton next = button;
    if (message == WM_LBUTTONDOWN) {
        next = button == kButtonUp ? kButtonPressed : kButtonHeld;
    } else if (message == WM_LBUTTONUP) {
        if (button == kButtonPressed) {
            standin::Record("click");
        }
        next = kButtonUp;
    } else if (message == WM_EXITSIZEMOVE && (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) {
        next = kButtonUp;
    }
    ::SetWindowLongPtrW(window, 0, next);
}

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case kFrameMessage:
            // The application shows its view as its first frame is drawn.
            ::ShowWindow(window, SW_SHOWNA);
            if (auto* engine =
                    reinterpret_cast<StandinEngine*>(::GetWindowLongPtrW(window, GWLP_USERDATA))) {
                engine->DrawFrame();
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_EXITSIZEMOVE:
            TrackButton(window, message);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wparam, lparam);
    }
}

bool RegisterViewClass() {
    WNDCLASSW description{};
    description.lpfnWndProc = &ViewProcedure;
    description.cbWndExtra = sizeof(LONG_PTR);
    description.hInstance = ::GetModuleHandleW(nullptr);
    description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    description.lpszClassName = kViewClassName;
    return ::RegisterClassW(&description) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

class StandinView final : public View {
public:
    explicit StandinView(HWND window) : window_(window) {}
    ~StandinView() override { ::DestroyWindow(window_); }

    NativeHandle nativeWindow() const override { return reinterpret_cast<NativeHandle>(window_); }

    void forceRedraw() override {
        ::InvalidateRect(window_, nullptr, TRUE);
        ::PostMessageW(window_, kFrameMessage, 0, 0);
    }

    void place(const std::string&, int x, int y, int width, int height) override {
        ::MoveWindow(window_, x, y, width, height, TRUE);
    }

    void show() override { ::ShowWindow(window_, SW_SHOW); }

private:
    HWND window_;
};

class StandinViewController final : public ViewController {
public:
    explicit StandinViewController(HWND view_window) : view_(view_window) {
        ::SetWindowLongPtrW(view_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&engine_));
    }

    Engine* engine() override { return &engine_; }
    View* view() override { return &view_; }

    std::optional<std::intptr_t> handleTopLevelWindowMessage(const WindowMessage&) override {
        return std::nullopt;
    }

private:
    // The view's window goes first: it points at the engine.
    StandinEngine engine_;
    StandinView view_;
};

}  // namespace

std::unique_ptr<ViewController> ViewController::create(int width, int height,
                                                       const Project& project) {
    // Like the real engine, nothing starts unless the application module in the data folder
    // beside the program, named as the engine's loader names it, has the entry.
    const auto data_folder = ProgramFolder() / std::filesystem::u8path(project.dataFolder);
    if (width <= 0 || height <= 0 || !HasAppModule(data_folder) || !RegisterViewClass()) {
        return nullptr;
    }
    // Made as the engine makes its frameless window: a hidden top-level popup, until the host
    // puts it in.
    const HWND view_window =
        ::CreateWindowExW(0, kViewClassName, L"", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                          0, width, height, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (view_window == nullptr) {
        return nullptr;
    }
    std::string arguments = "arguments";
    for (const auto& argument : project.entryArguments) {
        arguments += " [" + Hex(argument) + ']';
    }
    standin::Record(arguments);
    return std::make_unique<StandinViewController>(view_window);
}

// Like the engine, the stand-in names a monitor by a number of its own (0 is none). Its numbers
// start where no system's monitor handle is (Wine's are 1, 2, ..., Windows's 0x10001, ...), so
// that a handle passed in their place is refused here as the engine refuses it on Windows.
NativeHandle monitorNearest(int x, int y) {
    const HMONITOR nearest = ::MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST);
    const std::vector<HMONITOR> all = Monitors();
    const auto found = std::find(all.begin(), all.end(), nearest);
    return found == all.end() ? 0 : kFirstMonitorNumber + (found - all.begin());
}

// Anything but a monitor's number is answered with a scale of 1, as the engine answers it.
unsigned int monitorDpi(NativeHandle monitor) {
    const std::vector<HMONITOR> all = Monitors();
    if (monitor < kFirstMonitorNumber || monitor - kFirstMonitorNumber >= all.size()) {
        return 96;
    }
    if (monitor_dpi_override != 0) {
        return monitor_dpi_override;
    }
    UINT dpi_x = 96;
    UINT dpi_y = 96;
    if (FAILED(::GetDpiForMonitor(all[monitor - kFirstMonitorNumber], MDT_EFFECTIVE_DPI, &dpi_x,
                                  &dpi_y))) {
        return 96;
    }
    return dpi_x;
}

void endApplication() {
    standin::Record("application ended");
}

void resyncOutputStreams() {
    // The stand-in writes nothing of its own.
}

}  // namespace korvane::engine

namespace korvane::standin {

void SetMonitorDpi(unsigned int dpi) {
    engine::monitor_dpi_override = dpi;
}

}  // namespace korvane::standin
