#pragma once

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QString>

#include <fake_platform_server.h>
#include <finish_requests.h>
#include <memory_secret_store.h>
#include <platform.h>
#include <wait_for.h>

#include <memory>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"

namespace korvane::test {

// One installed Steam game: its app manifest in the library folder `steamapps`.
inline void writeSteamManifest(const QString& steamapps, const QString& appId,
                               const QString& name) {
    QDir().mkpath(steamapps);
    QFile file(steamapps + QStringLiteral("/appmanifest_") + appId + QStringLiteral(".acf"));
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("\"AppState\"\n{\n\t\"appid\"\t\t\"%1\"\n\t\"name\"\t\t\"%2\"\n"
                              "\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"%2\"\n"
                              "\t\"SizeOnDisk\"\t\t\"1048576\"\n}\n")
                   .arg(appId, name)
                   .toUtf8());
}

// The demo account signed in on the stand-in platform, with preferences in `folder`.
struct StandInAccount {
    FakePlatformServer server;
    fake::Platform platform{server.baseUrl(), QStringLiteral("https://site")};
    std::unique_ptr<Prefs> prefs;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl()};
    MemorySecretStore secrets;
    std::unique_ptr<Session> session;

    explicit StandInAccount(const QString& folder)
        : prefs(Prefs::openFile(folder + QStringLiteral("/prefs.ini"))),
          session(std::make_unique<Session>(*prefs, api, secrets)) {
        server.setHandler(
            [this](const RecordedRequest& request) { return platform.handle(request); });
        test::waitFor(session->setTokens(test::waitFor(api.login(QStringLiteral("demo@korvane.gg"),
                                                                 QStringLiteral("korvane-demo"))),
                                         false));
    }

    // What the test left on its way (a play report) ends before the manager goes.
    ~StandInAccount() { finishOpenRequests(http); }

    const fake::Account* demo() {
        return platform.state().accountByEmail(QStringLiteral("demo@korvane.gg"));
    }
};

}  // namespace korvane::test
