#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include "core/api/token_pair.h"
#include "core/records/steam_records.h"
#include "core/steam/steam_login.h"
#include "features/auth/resend_countdown.h"

namespace korvane {

class ApiClient;
class AsyncFormState;

struct AuthTiming {
    std::chrono::milliseconds steamWait = std::chrono::seconds(240);
    ResendTiming resend{};
    // A form that left and that no view showed is deleted this long after it left.
    std::chrono::milliseconds formRetire{1000};
};

// The sign-in screen: which form the panel shows, the Steam sign-in and the one hand-over of
// new tokens to the session before the stage machine hears that the user is signed in.
class AuthScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its screen")
    // "login", "register", "forgot", "steamWaiting" or "steamPending".
    Q_PROPERTY(QString view READ viewName NOTIFY viewChanged)
    // The view model of the form shown, null for the views that have none.
    Q_PROPERTY(QObject* form READ form NOTIFY viewChanged)
    // The screen's own banner (Steam failures); empty for none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    enum class View { login, registration, forgot, steamWaiting, steamPending };

    // Stores the pair in the session and loads the profile.
    using TokenStore = std::function<QCoro::Task<>(TokenPair)>;

    AuthScreenModel(ApiClient& api, TokenStore storeTokens, SteamLogin::Opener opener,
                    AuthTiming timing = {}, QObject* parent = nullptr);
    ~AuthScreenModel() override;

    View view() const { return view_; }
    QString viewName() const;
    QObject* form() const;
    QString error() const { return error_; }

    // What the Steam completion form is given.
    const std::optional<QString>& pendingCode() const { return pendingCode_; }
    const std::optional<SteamPending>& pending() const { return pending_; }
    bool hasLinkCode() const { return linkCode_.has_value(); }

    Q_INVOKABLE void showLogin() { go(View::login); }
    Q_INVOKABLE void showRegister() { go(View::registration); }
    Q_INVOKABLE void showForgot() { go(View::forgot); }
    Q_INVOKABLE void startSteam();
    Q_INVOKABLE void cancelSteam();
    // The completion form's choices: link this Steam account to an existing one, or give up.
    Q_INVOKABLE void linkExisting();
    Q_INVOKABLE void cancelCompletion();

    // Stores new tokens, links a waiting Steam account, then announces the sign-in. Runs to its
    // end even when the screen goes meanwhile.
    QCoro::Task<> handTokens(TokenPair pair);

    // The screen left the stage: a waiting Steam sign-in ends and its listener closes.
    Q_INVOKABLE void dispose();

    // The view made for the form shown; the form, once left, lives until that view is gone.
    Q_INVOKABLE void setFormView(QObject* view) { formView_ = view; }

    // The user first pressed a key or a pointer on the screen.
    Q_INVOKABLE void engage() { Q_EMIT engaged(); }

Q_SIGNALS:
    void viewChanged();
    void errorChanged();
    void signedIn();
    void engaged();

private:
    void go(View view);
    void setView(View view);
    void setError(const QString& message);
    void replaceForm();
    AsyncFormState* createForm(View view);
    bool isCurrent(quint64 attempt) const { return !disposed_ && attempt == steamAttempt_; }
    QCoro::Task<> runSteam(quint64 attempt);
    void failSteam(quint64 attempt, const QString& message);

    ApiClient& api_;
    TokenStore storeTokens_;
    AuthTiming timing_;
    SteamLogin* steam_;
    View view_ = View::login;
    View returnView_ = View::login;
    QString error_;
    std::optional<QString> pendingCode_;
    std::optional<SteamPending> pending_;
    std::optional<QString> linkCode_;
    QPointer<AsyncFormState> form_;
    QPointer<QObject> formView_;
    // Each Steam sign-in has its number; a cancel moves it on, so a late outcome is dropped.
    quint64 steamAttempt_ = 0;
    bool disposed_ = false;
};

// The message for the reason a Steam sign-in ended with.
QString steamFailureMessage(const std::optional<QString>& reason);

}  // namespace korvane
