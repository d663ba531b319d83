#include "windows_cloak.h"

#include <dwmapi.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "cloak_events.h"

namespace korvane::engine {

static_assert(kEventObjectCloaked == EVENT_OBJECT_CLOAKED);
static_assert(kEventObjectUncloaked == EVENT_OBJECT_UNCLOAKED);
static_assert(kObjectIsWindow == OBJID_WINDOW);
static_assert(kChildIsSelf == CHILDID_SELF);

struct WindowsCloakHook {
    HWND view = nullptr;
    std::function<void(bool)> changed;
    HWINEVENTHOOK handle = nullptr;
};

namespace {

// Events delivered out of context carry no data of ours: each watch is found by its hook. Only
// the thread that made the hooks runs their callbacks, so the list needs no lock.
std::vector<WindowsCloakHook*>& hooks() {
    static std::vector<WindowsCloakHook*> list;
    return list;
}

NativeHandle topLevelOf(HWND view) {
    return reinterpret_cast<NativeHandle>(GetAncestor(view, GA_ROOT));
}

void CALLBACK onWindowEvent(HWINEVENTHOOK handle, DWORD event, HWND window, LONG object, LONG child,
                            DWORD, DWORD) {
    const auto& list = hooks();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [handle](const auto* hook) { return hook->handle == handle; });
    if (found == list.end()) {
        return;
    }
    WindowsCloakHook& hook = **found;
    const WindowEvent seen{event, reinterpret_cast<NativeHandle>(window), object, child};
    if (const auto cloaked = cloakingOf(seen, topLevelOf(hook.view))) {
        hook.changed(*cloaked);
    }
}

}  // namespace

WindowsCloakWatch::WindowsCloakWatch(NativeHandle view, std::function<void(bool cloaked)> changed)
    : hook_(std::make_unique<WindowsCloakHook>()) {
    hook_->view = reinterpret_cast<HWND>(view);
    hook_->changed = std::move(changed);
    // The shell cloaks and uncloaks windows: the events come from its process, not ours.
    hook_->handle = SetWinEventHook(EVENT_OBJECT_CLOAKED, EVENT_OBJECT_UNCLOAKED, nullptr,
                                    onWindowEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    if (hook_->handle != nullptr) {
        hooks().push_back(hook_.get());
    }
}

WindowsCloakWatch::~WindowsCloakWatch() {
    if (hook_->handle != nullptr) {
        UnhookWinEvent(hook_->handle);
        auto& list = hooks();
        list.erase(std::remove(list.begin(), list.end(), hook_.get()), list.end());
    }
}

bool WindowsCloakWatch::cloaked() const {
    DWORD cloaked = 0;
    const auto topLevel = reinterpret_cast<HWND>(topLevelOf(hook_->view));
    return topLevel != nullptr &&
           SUCCEEDED(DwmGetWindowAttribute(topLevel, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) &&
           cloaked != 0;
}

}  // namespace korvane::engine
