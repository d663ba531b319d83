/*
 * Runs the sign-in screen over View. Each view change disposes the old form, schedules its
 * deletion after its view is gone, and creates the form for the new view; steamWaiting has none.
 * Forms report through FormLinks callbacks. Tokens go through handTokens, which stores them, links
 * a pending Steam account when one was chosen, and emits signedIn. The Steam flow runs detached in
 * runSteam. steamAttempt_ rises on start, cancel and dispose, so a result from an older attempt is
 * ignored.
 */
#include "auth_screen_model.h"

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/async/retire_after_view.h"
#include "features/auth/auth_texts.h"
#include "features/auth/login_form_model.h"
#include "features/auth/register/register_form_model.h"
#include "features/auth/reset/forgot_form_model.h"
#include "features/auth/steam_completion/steam_pending_form_model.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// The form's hand-over reaches the screen only while the screen exists.
QCoro::Task<> handTokensTo(QPointer<AuthScreenModel> screen, TokenPair pair) {
    // When the screen is already gone, the tokens are neither stored nor signalled.
    if (screen == nullptr) {
        co_return;
    }
    co_await screen->handTokens(std::move(pair));
}

QCoro::Task<> linkPendingSteam(ApiClient& api, QString accessToken, QString code) {
    co_await api.linkPendingSteam(accessToken, code);
}

}  // namespace

// An absent or unknown reason, nullopt included, falls through to the generic steamFailed text.
QString steamFailureMessage(const std::optional<QString>& reason) {
    if (reason == u"conflict"_s) {
        return auth_texts::steamConflict;
    }
    if (reason == u"timeout"_s) {
        return auth_texts::steamTimeout;
    }
    if (reason == u"browser"_s) {
        return auth_texts::steamBrowser;
    }
    return auth_texts::steamFailed;
}

AuthScreenModel::AuthScreenModel(ApiClient& api, TokenStore storeTokens, SteamLogin::Opener opener,
                                 AuthTiming timing, QObject* parent)
    : QObject(parent),
      api_(api),
      storeTokens_(std::move(storeTokens)),
      timing_(timing),
      steam_(new SteamLogin(api.baseUrl(), std::move(opener), timing.steamWait, this)) {
    // The SteamLogin child exists before replaceForm builds the first form for the starting view_.
    replaceForm();
}

AuthScreenModel::~AuthScreenModel() {
    // dispose() returns early when already disposed, so a screen disposed by its owner is not
    // cancelled twice.
    dispose();
}

QString AuthScreenModel::viewName() const {
    switch (view_) {
        case View::login:
            return u"login"_s;
        case View::registration:
            return u"register"_s;
        case View::forgot:
            return u"forgot"_s;
        case View::steamWaiting:
            return u"steamWaiting"_s;
        case View::steamPending:
            return u"steamPending"_s;
    }
    return {};
}

QObject* AuthScreenModel::form() const {
    return form_.data();
}

void AuthScreenModel::startSteam() {
    // Only the login and registration forms start it; a second tap finds the waiting view.
    if (disposed_ || (view_ != View::login && view_ != View::registration)) {
        return;
    }
    // returnView_ is where a cancel or failure lands; the attempt number identifies this run for
    // later isCurrent checks.
    returnView_ = view_ == View::registration ? View::registration : View::login;
    const quint64 attempt = ++steamAttempt_;
    setError({});
    setView(View::steamWaiting);
    startDetached(runSteam(attempt));
}

void AuthScreenModel::cancelSteam() {
    if (disposed_ || view_ != View::steamWaiting) {
        return;
    }
    // Raising the attempt before cancel makes runSteam ignore whatever result the cancelled wait
    // still delivers.
    ++steamAttempt_;
    steam_->cancel();
    setView(returnView_);
}

void AuthScreenModel::linkExisting() {
    if (disposed_ || view_ != View::steamPending) {
        return;
    }
    // The kept code makes the next sign-in on the login form link the Steam account, and the new
    // login form shows linkNotice.
    linkCode_ = pendingCode_;
    setView(View::login);
}

void AuthScreenModel::cancelCompletion() {
    if (disposed_ || view_ != View::steamPending) {
        return;
    }
    // Cleared before setView, so the new login form is created without the link notice.
    linkCode_.reset();
    setView(View::login);
}

QCoro::Task<> AuthScreenModel::handTokens(TokenPair pair) {
    // api_ and linkCode_ are copied before the first suspension because the screen may be deleted
    // meanwhile. A storage error propagates to the caller, while a linking error is swallowed and
    // the sign-in still ends in signedIn.
    QPointer<AuthScreenModel> self(this);
    ApiClient& api = api_;
    const std::optional<QString> link = linkCode_;
    QCoro::Task<> storing = storeTokens_(pair);
    co_await std::move(storing);
    if (link) {
        try {
            QCoro::Task<> linking = linkPendingSteam(api, pair.accessToken, *link);
            co_await std::move(linking);
        } catch (...) {
            // The sign-in completes without the link.
        }
        // Cleared only after a link was tried, so a later sign-in does not link again.
        if (self) {
            self->linkCode_.reset();
        }
    }
    if (self) {
        Q_EMIT self->signedIn();
    }
}

void AuthScreenModel::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // The raised attempt makes a running Steam flow stop at its next isCurrent check.
    ++steamAttempt_;
    steam_->cancel();
    if (form_) {
        form_->dispose();
    }
}

void AuthScreenModel::go(View view) {
    // No navigation away from the waiting view; only cancelSteam or the Steam result leave it.
    if (disposed_ || view_ == View::steamWaiting) {
        return;
    }
    setView(view);
    setError({});
}

void AuthScreenModel::setView(View view) {
    // Same view: the form is kept, not recreated, so its input is not reset.
    if (view_ == view) {
        return;
    }
    view_ = view;
    replaceForm();
    Q_EMIT viewChanged();
}

void AuthScreenModel::setError(const QString& message) {
    if (error_ != message) {
        error_ = message;
        Q_EMIT errorChanged();
    }
}

void AuthScreenModel::replaceForm() {
    if (form_) {
        // Disposed first so that late answers change nothing on it, then kept alive until its view
        // is done with it, at most formRetire.
        form_->dispose();
        retireAfterView(form_, formView_, timing_.formRetire);
    }
    formView_ = nullptr;
    form_ = createForm(view_);
}

AsyncFormState* AuthScreenModel::createForm(View view) {
    FormLinks links;
    // onTokens captures a QPointer because the form's request may finish after the screen is gone;
    // the navigation links capture this.
    links.onTokens = [self = QPointer<AuthScreenModel>(this)](TokenPair pair) {
        return handTokensTo(self, std::move(pair));
    };
    links.onSteam = [this] { startSteam(); };
    links.onRegister = [this] { go(View::registration); };
    links.onForgot = [this] { go(View::forgot); };
    links.onLogin = [this] { go(View::login); };
    links.onBack = [this] { go(View::login); };
    switch (view) {
        case View::login:
            return new LoginFormModel(api_, std::move(links),
                                      linkCode_ ? auth_texts::linkNotice : QString(),
                                      timing_.resend, this);
        case View::registration:
            return new RegisterFormModel(api_, std::move(links), timing_.resend, this);
        case View::forgot:
            return new ForgotFormModel(api_, std::move(links.onBack), timing_.resend, this);
        case View::steamPending: {
            SteamCompletionLinks completion;
            completion.onTokens = std::move(links.onTokens);
            completion.onLinkExisting = [this] { linkExisting(); };
            completion.onCancel = [this] { cancelCompletion(); };
            // Without a code the completion form gets an empty string; pending_ is empty when the
            // lookup failed.
            return new SteamPendingFormModel(api_, pendingCode_.value_or(QString()), pending_,
                                             std::move(completion), timing_.resend, this);
        }
        case View::steamWaiting:
            return nullptr;
    }
    return nullptr;
}

QCoro::Task<> AuthScreenModel::runSteam(quint64 attempt) {
    // After each wait, self and isCurrent(attempt) are checked, so a deleted screen, a cancel, a
    // dispose or a newer start ends the run. Example: start makes attempt 3, cancel raises it to
    // 4, and a late ok result fails 3 against 4 and returns.
    QPointer<AuthScreenModel> self(this);
    ApiClient& api = api_;
    SteamLogin* steam = steam_;
    SteamResult result;
    bool started = true;
    try {
        QCoro::Task<SteamResult> waiting = steam->start();
        result = co_await std::move(waiting);
    } catch (...) {
        started = false;
    }
    if (!self || !self->isCurrent(attempt)) {
        co_return;
    }
    // steam->start() threw: reported as the generic Steam failure, back on returnView_.
    if (!started) {
        self->failSteam(attempt, auth_texts::steamFailed);
        co_return;
    }
    switch (result.outcome) {
        case SteamOutcome::ok: {
            std::optional<QString> failure;
            try {
                QCoro::Task<TokenPair> exchange = api.steamExchange(
                    result.code.value_or(QString()), result.verifier.value_or(QString()));
                const TokenPair pair = co_await std::move(exchange);
                // Tokens are handed over only for the current attempt; an exchange or storage
                // error becomes a banner message on returnView_.
                if (self && self->isCurrent(attempt)) {
                    QCoro::Task<> handing = self->handTokens(pair);
                    co_await std::move(handing);
                }
            } catch (const ApiException& error) {
                failure = error.message();
            } catch (...) {
                failure = auth_texts::steamFailed;
            }
            if (failure && self) {
                self->failSteam(attempt, *failure);
            }
            break;
        }
        case SteamOutcome::pending: {
            const QString code = result.code.value_or(QString());
            std::optional<SteamPending> pending;
            try {
                QCoro::Task<SteamPending> lookup = api.steamPending(code);
                const SteamPending found = co_await std::move(lookup);
                pending = found;
            } catch (...) {
                // The completion form opens without persona name and avatar.
            }
            if (self && self->isCurrent(attempt)) {
                // Code and persona are stored before setView, since createForm reads them for the
                // completion form.
                self->pendingCode_ = code;
                self->pending_ = pending;
                self->setView(View::steamPending);
            }
            break;
        }
        case SteamOutcome::error:
            // self and the attempt were checked right after the wait, and nothing has suspended
            // since.
            self->failSteam(attempt, steamFailureMessage(result.reason));
            break;
        case SteamOutcome::cancelled:
            // A cancel has already restored the view, so nothing is left to do.
            break;
    }
}

void AuthScreenModel::failSteam(quint64 attempt, const QString& message) {
    // An outdated attempt changes nothing, so the banner or view of a newer attempt is not
    // overwritten.
    if (!isCurrent(attempt)) {
        return;
    }
    setError(message);
    setView(returnView_);
}

}  // namespace korvane
