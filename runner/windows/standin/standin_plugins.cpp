// The four plugins' register functions, recording which registrar each was given.

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"
#include "standin.h"

namespace korvane::plugins {
namespace {

// Records `plugin ` and the registrar's name, or `none` for a null registrar, so the event list
// shows each registration in order.
void RecordRegistration(const engine::PluginRegistrar* registrar) {
    standin::Record("plugin " + (registrar != nullptr ? registrar->name() : std::string("none")));
}

}  // namespace

// Each register function only records its registrar, so registering twice records twice.
void registerFileSelectionPlugin(engine::PluginRegistrar* registrar) {
    RecordRegistration(registrar);
}

void registerScreenInfoPlugin(engine::PluginRegistrar* registrar) {
    RecordRegistration(registrar);
}

void registerUrlLauncherPlugin(engine::PluginRegistrar* registrar) {
    RecordRegistration(registrar);
}

void registerWindowManagerPlugin(engine::PluginRegistrar* registrar) {
    RecordRegistration(registrar);
}

}  // namespace korvane::plugins
