#pragma once

// The four native plugins. Each installs one channel, named after its plugin, through the
// registrar the engine hands out under that same name.

#include <korvane/engine.h>

#if defined(_WIN32)
#define KORVANE_PLUGIN_API
#else
#define KORVANE_PLUGIN_API __attribute__((visibility("default")))
#endif

namespace korvane::plugins {

inline constexpr char kFileSelection[] = "korvane/file_selection";
inline constexpr char kScreenInfo[] = "korvane/screen_info";
inline constexpr char kUrlLauncher[] = "korvane/url_launcher";
inline constexpr char kWindowManager[] = "korvane/window_manager";

KORVANE_PLUGIN_API void registerFileSelectionPlugin(engine::PluginRegistrar* registrar);
KORVANE_PLUGIN_API void registerScreenInfoPlugin(engine::PluginRegistrar* registrar);
KORVANE_PLUGIN_API void registerUrlLauncherPlugin(engine::PluginRegistrar* registrar);
KORVANE_PLUGIN_API void registerWindowManagerPlugin(engine::PluginRegistrar* registrar);

}  // namespace korvane::plugins
