/*
 * Holds the preferences and host services handed over by the entry. It builds the theme
 * controller, session and updater lazily, each on the first call of its getter and parented to the
 * state. The session's network manager, API client and keychain store are created with it and
 * owned by the state as members.
 */
#include "launcher_app_state.h"

#include "core/secrets/keychain_secret_store.h"

namespace korvane {

LauncherAppState::LauncherAppState(std::unique_ptr<Prefs> prefs,
                                   std::unique_ptr<HostServices> services, QObject* parent)
    : QObject(parent), prefs_(std::move(prefs)), services_(std::move(services)) {}

// The children go with the state, before the preferences they hold.
LauncherAppState::~LauncherAppState() {
    // The deletes must happen here: QObject's own destructor runs only after prefs_, services_ and
    // the session's collaborators are destroyed, so children left to it would outlive what they
    // reference.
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
        // The collaborators are made before the session, which is handed references to them. The
        // destructor body deletes the session before these members go.
        http_ = std::make_unique<QNetworkAccessManager>();
        api_ = std::make_unique<ApiClient>(*http_);
        secrets_ = std::make_unique<KeychainSecretStore>();
        session_ = new Session(*prefs_, *api_, *secrets_, this);
    }
    return session_;
}

Updater* LauncherAppState::updater() {
    if (updater_ == nullptr) {
        updater_ =
            new Updater(UpdaterSettings{}, std::make_unique<DetachedInstallerLauncher>(), this);
        // Started once, on the first read; later reads return the same running updater.
        updater_->start();
    }
    return updater_;
}

}  // namespace korvane
