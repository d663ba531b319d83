/*
 * Shared setup for the app-flow tests. Fixture builds temporary preferences, a fake platform
 * server, an ApiClient aimed at it, a session over in-memory secrets, a theme controller and the
 * stage machine wired to all of them. It programs the server's refresh and profile answers from a
 * Refresh case. Tests build one, call bootEnds, then inspect the stage, the stored secrets and the
 * recorded requests.
 */
#pragma once

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <fake_host_services.h>
#include <fake_platform_server.h>
#include <finish_requests.h>
#include <generous_bounds.h>
#include <memory_secret_store.h>

#include <chrono>
#include <memory>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"
#include "core/theme/theme_controller.h"
#include "features/app_flow/app_flow_model.h"

namespace korvane::test {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Keeps boots short in most tests; the minimum-boot tests pass the real minimum instead.
constexpr auto kShortBoot = 50ms;
const QString kAccessKey = u"launcher.accessToken"_s;
const QString kRefreshKey = u"launcher.refreshToken"_s;
// What a good refresh answers, replacing the stored pair a1/r1 with a2/r2.
const QByteArray kNewPair = R"({"accessToken":"a2","refreshToken":"r2"})";

// Chooses the fake server's refresh answer; noToken also stores no tokens, and refused aims the
// client at a port that takes no connection.
enum class Refresh {
    noToken,
    good,
    goodProfileFails,
    status401,
    status403,
    status500,
    refused,
    wrongShape
};

// A run as it starts: the last run's tokens stored, a theme controller over temporary
// preferences, and the stage machine over a session that talks to the fake platform.
struct Fixture {
    QTemporaryDir dir;
    // Members initialise in declaration order, so dir already exists when its path is taken here.
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(u"prefs.ini"_s));
    FakePlatformServer server;
    QNetworkAccessManager http;
    std::unique_ptr<ApiClient> api;
    MemorySecretStore secrets;
    std::unique_ptr<Session> session;
    std::unique_ptr<ThemeController> theme;
    FakeHost host;
    RecordingToasts toasts;
    std::unique_ptr<AppFlowModel> flow;

    explicit Fixture(bool chosen, Refresh refresh = Refresh::good,
                     std::chrono::milliseconds minimumBoot = kShortBoot, bool refreshHeld = false) {
        prefs->setBoolean(u"launcher.themeChosen"_s, chosen);
        theme = std::make_unique<ThemeController>(*prefs);
        if (refresh != Refresh::noToken) {
            secrets.entries.insert(kAccessKey, u"a1"_s);
            secrets.entries.insert(kRefreshKey, u"r1"_s);
        }
        // Port 1 on the loopback address refuses every connection.
        api = std::make_unique<ApiClient>(
            http, refresh == Refresh::refused ? u"http://127.0.0.1:1"_s : server.baseUrl(),
            kGenerousBounds);
        session = std::make_unique<Session>(*prefs, *api, secrets);
        // No parent is given; the fixture alone owns the flow through the unique_ptr.
        flow = std::make_unique<AppFlowModel>(nullptr, minimumBoot);
        flow->setSession(session.get());
        flow->setTheme(theme.get());
        flow->setServices(host.services.get());
        flow->setToasts(&toasts);

        // The default is a 200 with the new pair; only the failure cases below replace it, and
        // noToken and refused never reach this route.
        FakeReply answer = FakeReply::json(200, kNewPair);
        switch (refresh) {
            case Refresh::status401:
                answer = FakeReply::json(401, R"({"message":"expired"})");
                break;
            case Refresh::status403:
                answer = FakeReply::json(403, R"({"message":"blocked"})");
                break;
            case Refresh::status500:
                answer = FakeReply::json(500, "{}");
                break;
            case Refresh::wrongShape:
                answer = FakeReply::json(200, "[]");
                break;
            default:
                break;
        }
        // A held answer is not sent until the test calls server.release().
        answer.held = refreshHeld;
        server.route("POST", "/auth/refresh", answer);
        // The profile fails with 500 only for goodProfileFails; every other case answers with the
        // user "sara".
        server.route("GET", "/profile/me",
                     FakeReply::json(refresh == Refresh::goodProfileFails ? 500 : 200,
                                     R"({"username":"sara"})"));
    }

    // The stages go first; the loads they left running (the account summary's) end here.
    ~Fixture() {
        // This runs inside the destructor body, so http and api are still alive when the open
        // requests are finished.
        flow.reset();
        finishOpenRequests(http);
    }

    // Starts the flow and gives false if the stage is still Boot after 30 seconds.
    bool bootEnds() {
        flow->start();
        return QTest::qWaitFor([this] { return flow->stage() != AppFlowModel::Stage::Boot; },
                               30000);
    }
};

}  // namespace korvane::test
