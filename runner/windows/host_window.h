#pragma once

#include <memory>

#include <korvane/engine.h>

#include "win32_window.h"

namespace korvane::runner {

// The top-level window that hosts the engine's view as its child. It stays hidden until the
// engine has drawn its first frame.
class HostWindow : public Win32Window {
public:
    explicit HostWindow(const engine::Project& project);
    ~HostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam,
                          LPARAM lparam) noexcept override;
    bool AfterCreate() override;
    void BeforeDestroy() override;

private:
    engine::Project project_;
    std::unique_ptr<engine::ViewController> view_controller_;
};

}  // namespace korvane::runner
