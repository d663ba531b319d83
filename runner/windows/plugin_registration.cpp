/*
 * Registers the file selection, screen info, URL launcher and window manager plugins with the
 * engine. Each is given the registrar the engine hands out under that plugin's name.
 */
#include "plugin_registration.h"

#include <korvane/plugins/plugins.h>

namespace korvane::runner {

void RegisterWindowsPlugins(engine::Engine& engine) {
    plugins::registerFileSelectionPlugin(engine.registrarForPlugin(plugins::kFileSelection));
    plugins::registerScreenInfoPlugin(engine.registrarForPlugin(plugins::kScreenInfo));
    plugins::registerUrlLauncherPlugin(engine.registrarForPlugin(plugins::kUrlLauncher));
    plugins::registerWindowManagerPlugin(engine.registrarForPlugin(plugins::kWindowManager));
}

}  // namespace korvane::runner
