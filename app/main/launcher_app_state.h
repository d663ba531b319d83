#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <QNetworkAccessManager>

#include <memory>

#include "core/api/api_client.h"
#include "core/channels/host_services.h"
#include "core/prefs/prefs.h"
#include "core/secrets/secret_store.h"
#include "core/session/session.h"
#include "core/theme/theme_controller.h"
#include "core/update/updater.h"

namespace korvane {

// The root's state: the three long-lived objects, each created on its first read and kept
// for the whole run, and the host services handed on to the view-models.
class LauncherAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the entry")
    Q_PROPERTY(korvane::ThemeController* theme READ theme CONSTANT)
    Q_PROPERTY(korvane::Session* session READ session CONSTANT)
    Q_PROPERTY(korvane::Updater* updater READ updater CONSTANT)
    Q_PROPERTY(korvane::HostServices* services READ services CONSTANT)

public:
    LauncherAppState(std::unique_ptr<Prefs> prefs, std::unique_ptr<HostServices> services,
                     QObject* parent = nullptr);
    ~LauncherAppState() override;

    ThemeController* theme();
    Session* session();
    Updater* updater();
    HostServices* services() const { return services_.get(); }

private:
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<HostServices> services_;
    // The session's collaborators, created with it.
    std::unique_ptr<QNetworkAccessManager> http_;
    std::unique_ptr<ApiClient> api_;
    std::unique_ptr<SecretStore> secrets_;
    ThemeController* theme_ = nullptr;
    Session* session_ = nullptr;
    Updater* updater_ = nullptr;
};

}  // namespace korvane
