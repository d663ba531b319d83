#pragma once

#include <fake_host_services.h>
#include <platform_session.h>

#include <memory>

#include "features/shell/shell_model.h"

namespace korvane::test {

using namespace Qt::StringLiterals;

// A signed-in session on the fake platform and a shell over it with fake host services.
struct ShellFixture : PlatformSession {
    FakeHost host;
    RecordingToasts toasts;
    int signOuts = 0;
    // How many requests the platform had seen when the sign-out went on.
    qsizetype requestsAtSignOut = 0;
    std::unique_ptr<ShellModel> shell;

    explicit ShellFixture(Updater* updater = nullptr) {
        server.route("GET", "/wallet/me", FakeReply::json(200, R"({"balance":1250})"));
        server.route("GET", "/score/me",
                     FakeReply::json(200, R"({"tier":{"id":"gold","label":"طلایی"}})"));
        server.route("GET", "/notifications/mine/unseen-count",
                     FakeReply::json(200, R"({"count":7})"));
        signIn();
        shell = std::make_unique<ShellModel>(
            ShellWiring{session, *host.services, toasts, updater, [this] {
                            ++signOuts;
                            requestsAtSignOut = server.requests().size();
                        }});
    }
};

}  // namespace korvane::test
