#include "launcher_app_state.h"

namespace korvane {

LauncherAppState::LauncherAppState(std::unique_ptr<Prefs> prefs, QObject* parent)
    : QObject(parent), prefs_(std::move(prefs)) {}

// The children go with the state, before the preferences they hold.
LauncherAppState::~LauncherAppState() {
    delete updater_;
    delete session_;
    delete theme_;
}

ThemeController* LauncherAppState::theme() {
    if (theme_ == nullptr) {
        theme_ = new ThemeController(*prefs_, this);
    }
    return theme_;
}

Session* LauncherAppState::session() {
    if (session_ == nullptr) {
        session_ = new Session(*prefs_, this);
    }
    return session_;
}

Updater* LauncherAppState::updater() {
    if (updater_ == nullptr) {
        updater_ =
            new Updater(UpdaterSettings{}, std::make_unique<DetachedInstallerLauncher>(), this);
        updater_->start();
    }
    return updater_;
}

}  // namespace korvane
