/*
 * Keeps the sign-in state: the token pair in memory and in the secret store, the loaded profile,
 * and a sign-in number that each sign-out raises. Async steps capture that number before awaiting
 * and drop their result when it has changed. tryRefresh lets all concurrent callers share one
 * RefreshFlight, which runFlight drives through refreshFromStore.
 */
#include "session.h"

#include <QCoroSignal>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/secrets/secret_store.h"
#include "core/session/refresh_flight.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

const QString kAccessTokenKey = u"launcher.accessToken"_s;
const QString kRefreshTokenKey = u"launcher.refreshToken"_s;
const QString kDefaultName = u"گیمر"_s;

// Only a 401 or a 403 on a refresh means the refresh token was refused; an unset status counts as
// neither.
bool endsSession(std::optional<int> status) {
    return status == 401 || status == 403;
}

// A store that cannot remove an entry may still overwrite it; an empty token counts as none.
QCoro::Task<> forgetStored(SecretStore& secrets, QString key) {
    const bool removed = co_await secrets.remove(key);
    if (!removed) {
        co_await secrets.write(key, QString());
    }
}

}  // namespace

Session::Session(Prefs& prefs, ApiClient& api, SecretStore& secrets, QObject* parent)
    : QObject(parent), prefs_(prefs), api_(api), secrets_(secrets) {}

Session::~Session() = default;

QString Session::displayName() const {
    return displayNameOf(profile_);
}

QString Session::displayNameOf(const std::optional<UserProfile>& profile) {
    if (profile) {
        if (profile->displayName) {
            return *profile->displayName;
        }
        if (profile->username) {
            return *profile->username;
        }
    }
    return kDefaultName;
}

QCoro::Task<> Session::setTokens(TokenPair pair, bool loadProfile) {
    // Memory takes the new pair before the writes, so this run works even if storing it fails.
    tokens_ = pair;
    const bool accessKept = co_await secrets_.write(kAccessTokenKey, pair.accessToken);
    bool refreshKept = false;
    if (accessKept) {
        refreshKept = co_await secrets_.write(kRefreshTokenKey, pair.refreshToken);
    }
    // Half a pair, or an older one left behind, must not restore a session at the next start.
    if (!refreshKept) {
        co_await forgetStoredTokens();
    }
    Q_EMIT changed();
    if (loadProfile) {
        co_await refreshProfile();
    }
}

QCoro::Task<> Session::refreshProfile() {
    if (!tokens_) {
        co_return;
    }
    // A sign-out during the request raises signInNumber_, and the check below then drops the
    // loaded profile.
    const quint64 signIn = signInNumber_;
    const QString token = tokens_->accessToken;
    std::optional<UserProfile> loaded;
    // An answer of the wrong shape is the platform's failure too: the sign-in itself succeeded.
    try {
        UserProfile answered = co_await api_.myProfile(token);
        loaded = std::move(answered);
    } catch (const ApiException&) {
        co_return;
    } catch (const AnswerShapeError&) {
        co_return;
    }
    if (signIn != signInNumber_) {
        co_return;
    }
    profile_ = std::move(loaded);
    Q_EMIT changed();
}

QCoro::Task<> Session::signOut() {
    // Raising the number makes every SignIn and pending step captured before it count as ended.
    ++signInNumber_;
    // A renewal still running belongs to the sign-in that ends here: the next one renews its
    // own tokens instead of waiting for an answer it must drop.
    flight_.reset();
    tokens_.reset();
    profile_.reset();
    co_await forgetStoredTokens();
    Q_EMIT changed();
}

QCoro::Task<> Session::forgetStoredTokens() {
    co_await forgetStored(secrets_, kAccessTokenKey);
    co_await forgetStored(secrets_, kRefreshTokenKey);
}

QCoro::Task<bool> Session::tryRefresh() {
    std::shared_ptr<RefreshFlight> flight = flight_;
    if (!flight) {
        flight = std::make_shared<RefreshFlight>();
        flight_ = flight;
        startDetached(runFlight(flight));
    }
    // A flight that has already finished emitted its signal earlier, and waiting for it would
    // never return, so its stored result is used directly.
    if (!flight->done) {
        co_await qCoro(flight.get(), &RefreshFlight::finished);
    }
    // Every waiting caller gets the same exception from the one refresh.
    if (flight->failure) {
        std::rethrow_exception(flight->failure);
    }
    co_return flight->result;
}

void Session::setProfile(UserProfile profile, const SignIn& askedIn) {
    // Ignored for another session's sign-in or for one that has ended.
    if (askedIn.session() != this || !askedIn.lasts()) {
        return;
    }
    profile_ = std::move(profile);
    Q_EMIT changed();
}

SignIn Session::currentSignIn() {
    return tokens_ ? SignIn(this, signInNumber_) : SignIn();
}

QCoro::Task<> Session::runFlight(std::shared_ptr<RefreshFlight> flight) {
    try {
        const bool result = co_await refreshFromStore();
        flight->result = result;
    } catch (...) {
        flight->failure = std::current_exception();
    }
    flight->done = true;
    // A sign-out may have cleared flight_ and a newer flight may have taken its place; only this
    // flight's own slot is cleared.
    if (flight_ == flight) {
        flight_.reset();
    }
    Q_EMIT flight->finished();
}

QCoro::Task<bool> Session::refreshFromStore() {
    const quint64 signIn = signInNumber_;
    const std::optional<QString> stored = co_await secrets_.read(kRefreshTokenKey);
    // A missing refresh token, or one blanked by forgetStored, leaves nothing to renew.
    if (!stored || stored->isEmpty()) {
        co_return false;
    }
    std::optional<TokenPair> pair;
    std::optional<int> failedStatus;
    try {
        TokenPair answered = co_await api_.refresh(*stored);
        pair = std::move(answered);
    } catch (const ApiException& failure) {
        failedStatus = failure.statusCode();
    }
    if (signIn != signInNumber_) {
        co_return false;
    }
    if (!pair) {
        // Other failure statuses leave the tokens in place for a later try.
        if (endsSession(failedStatus)) {
            co_await signOut();
        }
        co_return false;
    }
    co_await setTokens(*pair, false);
    co_await refreshProfile();
    // A sign-out may have overtaken the store writes.
    co_return tokens_ == pair;
}

}  // namespace korvane
