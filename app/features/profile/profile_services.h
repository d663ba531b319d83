#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

#include "core/session/session.h"
#include "ui/toast/toast_notifier.h"

namespace korvane {

// What the profile page and its tabs reach outside themselves. Each may be empty in tests.
struct ProfileServices {
    QPointer<Session> session;
    // The sign-in the page was shown in: its requests and the profiles they bring back belong
    // to it.
    SignIn signIn;
    // Starts the account summary's refresh without waiting for it.
    std::function<void()> refreshSummary;
    std::function<void(const QString& message, ToastKind kind, const QString& icon)> notify;
    // Opens a website address in the system browser.
    std::function<void(const QUrl& url)> openUrl;
    // Lets the user choose one image file: its local path, or none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>()> pickImage;

    void toast(const QString& message, ToastKind kind, const QString& icon = {}) const;
};

}  // namespace korvane
