#pragma once

#include <korvane/engine.h>

namespace korvane::runner {

// Registers the four native plugins with the engine, each under its fixed name.
void RegisterWindowsPlugins(engine::Engine& engine);

}  // namespace korvane::runner
