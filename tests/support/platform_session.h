#pragma once

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <fake_platform_server.h>
#include <finish_requests.h>
#include <generous_bounds.h>
#include <memory_secret_store.h>
#include <wait_for.h>

#include <memory>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"

namespace korvane::test {

// A session over temporary preferences, an in-memory secret store and the fake platform,
// signed in with the pair a1/r1 when asked.
struct PlatformSession {
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(QStringLiteral("prefs.ini")));
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    MemorySecretStore secrets;
    Session session{*prefs, api, secrets};

    // What a test started and left running (the account summary's loads, a poll) ends here.
    // A test's handler may reach into the fixture around this one, which is gone by now: late
    // requests get the routes or a 404.
    ~PlatformSession() {
        server.setHandler({});
        finishOpenRequests(http);
    }

    void signIn() {
        korvane::test::waitFor(
            session.setTokens(TokenPair{QStringLiteral("a1"), QStringLiteral("r1")}, false));
    }

    qsizetype requestsTo(const QByteArray& path) const {
        return std::count_if(server.requests().begin(), server.requests().end(),
                             [&](const RecordedRequest& r) { return r.path() == path; });
    }
};

}  // namespace korvane::test
