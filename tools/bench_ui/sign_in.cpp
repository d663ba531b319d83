#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "core/prefs/prefs.h"
#include "core/secrets/keychain_secret_store.h"
#include "core/session/session.h"
#include "platform_state.h"

// Signs the stand-in platform's demo account in and leaves its tokens in the credential store, as
// a sign-in in the launcher does, so that the next launcher starts signed in (bench.sh). Exits
// with 0 only when a session restored from the store was accepted by the platform. With --out it
// only empties the store, so that the next launcher starts signed out.

namespace {

using korvane::fake::PlatformState;

QString demoEmail() {
    return QString::fromLatin1(PlatformState::kDemoEmail);
}

QString demoPassword() {
    return QString::fromLatin1(PlatformState::kDemoPassword);
}

// The second session restores from the store as a starting launcher does; its refresh leaves
// a fresh pair in the store for the next launcher.
QCoro::Task<> signIn(korvane::ApiClient& api, korvane::Session& signing,
                     korvane::Session& restoring, int& exitCode) {
    korvane::TokenPair pair = co_await api.login(demoEmail(), demoPassword());
    co_await signing.setTokens(pair, false);
    const bool restored = co_await restoring.tryRefresh();
    exitCode = restored ? 0 : 1;
    QCoreApplication::exit();
}

QCoro::Task<> signOut(korvane::Session& session, int& exitCode) {
    co_await session.signOut();
    exitCode = 0;
    QCoreApplication::exit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool out = argc == 2 && std::strcmp(argv[1], "--out") == 0;
    if (argc > 2 || (argc == 2 && !out)) {
        std::fprintf(stderr, "usage: bench_ui_sign_in [--out]\n");
        return 2;
    }
    QTemporaryDir folder;
    const auto prefs = korvane::Prefs::openFile(folder.filePath(QStringLiteral("prefs.ini")));
    QNetworkAccessManager http;
    korvane::ApiClient api(http);
    korvane::KeychainSecretStore secrets;
    korvane::Session signing(*prefs, api, secrets);
    korvane::Session restoring(*prefs, api, secrets);
    int exitCode = 1;
    const auto failed = [](std::exception_ptr) { QCoreApplication::exit(); };
    if (out) {
        korvane::startDetached(signOut(signing, exitCode), failed);
    } else {
        korvane::startDetached(signIn(api, signing, restoring, exitCode), failed);
    }
    return app.exec() == 0 ? exitCode : 1;
}
