#pragma once

// The embedding interface between a host program and the UI engine. It is free of any
// toolkit type so that a native host (the Windows runner) can be built against it alone.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(_WIN32)
#if defined(KORVANE_ENGINE_BUILD)
#define KORVANE_ENGINE_API __declspec(dllexport)
#elif defined(KORVANE_ENGINE_STATIC)
#define KORVANE_ENGINE_API
#else
#define KORVANE_ENGINE_API __declspec(dllimport)
#endif
#else
#define KORVANE_ENGINE_API __attribute__((visibility("default")))
#endif

namespace korvane::engine {

// The folder (relative to the program) that holds the application module and its assets,
// and the arguments handed to the module's entry.
struct Project {
    std::string dataFolder = "data";
    std::vector<std::string> entryArguments;
};

// A native window handle (HWND on Windows, the toolkit's id elsewhere), or the engine's own
// number for a monitor (from monitorNearest; never a system's monitor handle).
using NativeHandle = std::uintptr_t;

// A top-level window message offered to the engine before the host handles it.
struct WindowMessage {
    NativeHandle window = 0;
    unsigned int message = 0;
    std::uintptr_t wparam = 0;
    std::intptr_t lparam = 0;
};

// Handed to a plugin's register function; the plugin installs its channel through it.
class PluginRegistrar;

class KORVANE_ENGINE_API Engine {
public:
    virtual ~Engine() = default;
    // One registrar per fixed plugin name.
    virtual PluginRegistrar* registrarForPlugin(const std::string& name) = 0;
    // Runs once, after the engine has drawn its next frame.
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    virtual void reloadSystemFonts() = 0;
};

class KORVANE_ENGINE_API View {
public:
    virtual ~View() = default;
    virtual NativeHandle nativeWindow() const = 0;
    virtual void forceRedraw() = 0;
    // For hosts whose top-level window is the view itself (no native parent):
    // place it in physical pixels, title it and show it.
    virtual void place(const std::string& title, int x, int y, int width, int height) = 0;
    virtual void show() = 0;
};

class KORVANE_ENGINE_API ViewController {
public:
    // A controller of the given physical size, running the project's application module;
    // null when the engine cannot be started.
    static std::unique_ptr<ViewController> create(int width, int height, const Project& project);

    virtual ~ViewController() = default;
    virtual Engine* engine() = 0;
    virtual View* view() = 0;
    // The engine's answer when it handles the message itself.
    virtual std::optional<std::intptr_t> handleTopLevelWindowMessage(
        const WindowMessage& message) = 0;
};

// The monitor nearest to a point in physical pixels, and its DPI (96 is a scale of 1; also the
// answer for anything that is not one of the engine's monitor numbers).
KORVANE_ENGINE_API NativeHandle monitorNearest(int x, int y);
KORVANE_ENGINE_API unsigned int monitorDpi(NativeHandle monitor);

// Re-attaches the engine's own output streams after the host opened a console.
KORVANE_ENGINE_API void resyncOutputStreams();

// Runs the engine's event loop until the last window closes; hosts without a native
// message loop of their own call it. Answers the exit code.
KORVANE_ENGINE_API int runEventLoop();

// Ends the toolkit once the host is done with the engine (no view controller left), so that
// what it keeps for the whole run, threads too, ends while every thread still runs. Left to
// the end of the process, it would end on Windows only after the system has stopped the
// other threads, and a thread stopped while it waited is then torn down under it.
KORVANE_ENGINE_API void endApplication();

}  // namespace korvane::engine
