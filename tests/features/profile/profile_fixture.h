#pragma once

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <fake_platform_server.h>
#include <memory_secret_store.h>
#include <wait_for.h>

#include <chrono>
#include <memory>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/records/user_profile.h"
#include "core/session/session.h"
#include "features/profile/profile_page_model.h"

namespace korvane::test {

// A profile answer of the platform.
inline QByteArray profileAnswer(const QByteArray& displayName, const QByteArray& username = "ali",
                                const QByteArray& bio = "") {
    QByteArray json = "{\"displayName\":\"" + displayName + "\",\"bio\":\"" + bio + "\"";
    if (!username.isEmpty()) {
        json += ",\"username\":\"" + username + "\"";
    }
    return json + "}";
}

inline UserProfile profileNamed(const QByteArray& displayName, const QByteArray& username = "ali",
                                const QByteArray& bio = "") {
    return UserProfile::fromJson(nlohmann::json::parse(profileAnswer(displayName, username, bio)));
}

struct Toasted {
    QString message;
    ToastKind kind;
    QString icon;

    friend bool operator==(const Toasted&, const Toasted&) = default;
};

// A signed-in session over the fake platform, and the services the profile page gets, which
// record toasts, opened addresses and summary refreshes.
struct ProfileFixture {
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(QStringLiteral("prefs.ini")));
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(),
                  ApiBounds{std::chrono::milliseconds(2000), std::chrono::milliseconds(2000)}};
    MemorySecretStore secrets;
    Session session{*prefs, api, secrets};
    QList<Toasted> toasts;
    QList<QUrl> opened;
    int summaryRefreshes = 0;
    std::optional<QString> picked;

    explicit ProfileFixture(std::optional<UserProfile> held = std::nullopt) {
        korvane::test::waitFor(
            session.setTokens(TokenPair{QStringLiteral("a1"), QStringLiteral("r1")}, false));
        if (held) {
            session.setProfile(*held);
        }
    }

    ProfileServices services() {
        ProfileServices services;
        services.session = &session;
        services.refreshSummary = [this] { ++summaryRefreshes; };
        services.notify = [this](const QString& message, ToastKind kind, const QString& icon) {
            toasts.append({message, kind, icon});
        };
        services.openUrl = [this](const QUrl& url) { opened.append(url); };
        services.pickImage = [this]() -> QCoro::Task<std::optional<QString>> { co_return picked; };
        services.websiteUrl = QStringLiteral("https://site.example");
        return services;
    }
};

}  // namespace korvane::test
