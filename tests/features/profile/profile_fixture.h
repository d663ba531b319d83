#pragma once

#include <korvane/build_settings.h>
#include <platform_session.h>

#include "core/records/user_profile.h"
#include "features/profile/profile_page_model.h"

namespace korvane::test {

// The website address of a path, as the build sets the website.
inline QString onWebsite(const QString& path) {
    return QString::fromLatin1(build::kWebsiteUrl) + path;
}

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
struct ProfileFixture : PlatformSession {
    QList<Toasted> toasts;
    QList<QUrl> opened;
    int summaryRefreshes = 0;
    std::optional<QString> picked;

    explicit ProfileFixture(std::optional<UserProfile> held = std::nullopt) {
        signIn();
        if (held) {
            session.setProfile(*held, session.currentSignIn());
        }
    }

    ProfileServices services() {
        ProfileServices services;
        services.session = &session;
        services.signIn = session.currentSignIn();
        services.refreshSummary = [this] { ++summaryRefreshes; };
        services.notify = [this](const QString& message, ToastKind kind, const QString& icon) {
            toasts.append({message, kind, icon});
        };
        services.openUrl = [this](const QUrl& url) { opened.append(url); };
        services.pickImage = [this]() -> QCoro::Task<std::optional<QString>> { co_return picked; };
        return services;
    }
};

}  // namespace korvane::test
