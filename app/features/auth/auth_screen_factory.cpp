/*
 * Builds the sign-in screen model with two callbacks. One stores a token pair in the session and
 * throws runtime_error if the session was deleted. The other forwards URLs to the host's opener.
 */
#include "auth_screen_factory.h"

#include <QPointer>

#include <stdexcept>

namespace korvane {
namespace {

QCoro::Task<> storeInSession(QPointer<Session> session, TokenPair pair) {
    if (session == nullptr) {
        throw std::runtime_error("the session is gone");
    }
    co_await session->setTokens(std::move(pair));
}

}  // namespace

AuthScreenModel* createAuthScreenModel(Session& session, UrlOpener& urls, QObject* parent) {
    QPointer<Session> target(&session);
    UrlOpener* opener = &urls;
    return new AuthScreenModel(
        session.api(), [target](TokenPair pair) { return storeInSession(target, std::move(pair)); },
        [opener](QUrl url) { return opener->open(std::move(url)); }, {}, parent);
}

}  // namespace korvane
