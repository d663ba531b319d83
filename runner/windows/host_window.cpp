/*
 * Hosts the engine's view in a top-level Win32 window. After creation it makes a view controller
 * the size of the client area and registers the plugins. It then adopts the view's native window
 * as a child and shows itself on the first frame. Each message is first offered to the controller,
 * and only those it leaves unanswered reach the base window.
 */
#include "host_window.h"

#include <cstdio>

#include "plugin_registration.h"

namespace korvane::runner {

HostWindow::HostWindow(const engine::Project& project) : project_(project) {}

HostWindow::~HostWindow() {
    // Reset, not left to the member's destructor: the view's teardown sends this window
    // messages, which must not reach a controller half gone.
    view_controller_.reset();
}

bool HostWindow::AfterCreate() {
    if (!Win32Window::AfterCreate()) {
        return false;
    }
    const RECT frame = ClientRect();
    view_controller_ = engine::ViewController::create(frame.right - frame.left,
                                                      frame.bottom - frame.top, project_);
    if (!view_controller_ || view_controller_->engine() == nullptr ||
        view_controller_->view() == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        view_controller_.reset();
        // Dropping the partial controller keeps HandleMessage from offering messages to it.
        return false;
    }
    engine::Engine& engine = *view_controller_->engine();
    engine::View& view = *view_controller_->view();
    RegisterWindowsPlugins(engine);
    AttachChild(reinterpret_cast<HWND>(view.nativeWindow()));
    // Captures this, so the callback relies on the window outliving the controller that holds it.
    engine.setNextFrameCallback([this] { ShowOnScreen(); });
    view.forceRedraw();
    return true;
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam,
                                  LPARAM lparam) noexcept {
    if (view_controller_) {
        const engine::WindowMessage offered{reinterpret_cast<engine::NativeHandle>(window), message,
                                            wparam, lparam};
        if (const auto result = view_controller_->handleTopLevelWindowMessage(offered)) {
            return *result;
        }
    }
    // Reached only when the controller left the message unanswered; after the font reload the
    // message still goes on to the base window.
    if (message == WM_FONTCHANGE && view_controller_) {
        view_controller_->engine()->reloadSystemFonts();
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

// Also runs before the destructor, so the reset there finds nothing left to release.
void HostWindow::BeforeDestroy() {
    // Stops the engine's view before its parent window goes.
    view_controller_.reset();
}

}  // namespace korvane::runner
