#pragma once

#include <functional>
#include <memory>

#include <korvane/engine.h>

namespace korvane::engine {

struct WindowsCloakHook;

// Follows whether the top-level window that holds a view is cloaked. The view may be put into
// its top-level window after the watch starts; the top-level is looked up at each event.
// `changed` runs on the thread that made the watch, from its message loop. Windows only.
class WindowsCloakWatch {
public:
    WindowsCloakWatch(NativeHandle view, std::function<void(bool cloaked)> changed);
    ~WindowsCloakWatch();
    WindowsCloakWatch(const WindowsCloakWatch&) = delete;
    WindowsCloakWatch& operator=(const WindowsCloakWatch&) = delete;

    // Asks the system now.
    bool cloaked() const;

private:
    std::unique_ptr<WindowsCloakHook> hook_;
};

}  // namespace korvane::engine
