#pragma once

#include <optional>

#include <korvane/engine.h>

namespace korvane::engine {

// The system's accessibility events that tell a window's cloaking: a cloaked window stays
// mapped, but nothing of it reaches the screen (another virtual desktop, a suspended app).
// The values are the system's own; windows_cloak.cpp checks them against its headers.
inline constexpr unsigned long kEventObjectCloaked = 0x8017;
inline constexpr unsigned long kEventObjectUncloaked = 0x8018;
inline constexpr long kObjectIsWindow = 0;
inline constexpr long kChildIsSelf = 0;

struct WindowEvent {
    unsigned long event = 0;
    NativeHandle window = 0;
    long object = 0;
    long child = 0;
};

// Whether `event` cloaks (true) or uncloaks (false) `topLevel` itself; nothing when it is about
// another window, a part of one, or something else.
KORVANE_ENGINE_API std::optional<bool> cloakingOf(const WindowEvent& event, NativeHandle topLevel);

}  // namespace korvane::engine
