#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/steam/steam_result.h"

namespace korvane {

class SteamAttempt;

// The loopback listener could not be opened.
class SteamListenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Steam sign-in through the system browser: the browser goes to the platform's Steam sign-in
// with this listener's port and the verifier's challenge, and comes back to 127.0.0.1/steam
// with the outcome. The verifier never leaves this object before the code exchange.
class SteamLogin : public QObject {
    Q_OBJECT
public:
    // Opens an address in the browser; false when nothing opened it.
    using Opener = std::function<QCoro::Task<bool>(QUrl)>;

    SteamLogin(QString apiBaseUrl, Opener opener,
               std::chrono::milliseconds wait = std::chrono::seconds(240),
               QObject* parent = nullptr);
    ~SteamLogin() override;

    // One sign-in: a new verifier, listener and wait. Throws SteamListenError when the listener
    // cannot be opened, and passes on a failure of the opener; the listener is closed on every
    // way out.
    QCoro::Task<SteamResult> start();
    // Ends a running wait with the cancelled result, then closes the listener.
    void cancel();
    // Closes the listener and its open connections at once.
    void close();

private:
    QString apiBaseUrl_;
    Opener opener_;
    std::chrono::milliseconds wait_;
    std::shared_ptr<SteamAttempt> attempt_;
};

}  // namespace korvane
