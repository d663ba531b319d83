#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

#include "core/api/token_pair.h"
#include "core/records/user_profile.h"
#include "core/session/sign_in.h"

namespace korvane {

class ApiClient;
class Prefs;
class SecretStore;
class RefreshFlight;

// The signed-in account: the token pair and the own profile. It keeps the tokens in the
// credential store, restores a session from the stored refresh token, loads the profile and
// ends the session locally. Every change notifies through changed().
class Session : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root")
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)

public:
    Session(Prefs& prefs, ApiClient& api, SecretStore& secrets, QObject* parent = nullptr);
    ~Session() override;

    Prefs& prefs() const { return prefs_; }
    ApiClient& api() const { return api_; }
    const std::optional<TokenPair>& tokens() const { return tokens_; }
    const std::optional<UserProfile>& profile() const { return profile_; }

    // The profile's display name, else its user name, else the generic gamer name.
    QString displayName() const;
    static QString displayNameOf(const std::optional<UserProfile>& profile);

    // Keeps and stores the pair, notifies, then loads the profile when asked.
    QCoro::Task<> setTokens(TokenPair pair, bool loadProfile = true);
    // Reads the own profile when signed in; a platform failure keeps the old one.
    QCoro::Task<> refreshProfile();
    // Forgets the tokens and the profile and removes both stored tokens.
    QCoro::Task<> signOut();
    // Renews the session from the stored refresh token; true when it holds tokens again.
    // Overlapping calls of one sign-in share one refresh, since the platform may rotate refresh
    // tokens; a sign-out leaves the refresh it overtook to end on its own.
    QCoro::Task<bool> tryRefresh();
    // Replaces the profile (after the profile page loaded or saved it) while the sign-in that
    // asked for it lasts; an answer that outlived its sign-in is dropped.
    void setProfile(UserProfile profile, const SignIn& askedIn);

    // The sign-in the session is in; none while signed out.
    SignIn currentSignIn();
    // Numbers the sign-ins: a new one always follows a sign-out, which moves it on.
    quint64 signInNumber() const { return signInNumber_; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> runFlight(std::shared_ptr<RefreshFlight> flight);
    QCoro::Task<bool> refreshFromStore();
    QCoro::Task<> forgetStoredTokens();

    Prefs& prefs_;
    ApiClient& api_;
    SecretStore& secrets_;
    std::optional<TokenPair> tokens_;
    std::optional<UserProfile> profile_;
    std::shared_ptr<RefreshFlight> flight_;
    // Work a sign-out overtook does not bring the session back.
    quint64 signInNumber_ = 1;
};

}  // namespace korvane
