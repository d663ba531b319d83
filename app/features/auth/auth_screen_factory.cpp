#include "auth_screen_factory.h"

#include <QPointer>
#include <QQmlEngine>

#include <stdexcept>

#include "core/channels/host_channels.h"
#include "core/channels/url_opener.h"
#include "core/session/session.h"
#include "features/auth/auth_screen_model.h"

namespace korvane {
namespace {

QCoro::Task<bool> openInBrowser(QPointer<engine::ChannelRegistry> channels, QUrl url) {
    if (channels == nullptr) {
        co_return false;
    }
    UrlOpener opener(*channels);
    const bool opened = co_await opener.launch(std::move(url));
    co_return opened;
}

QCoro::Task<> storeInSession(QPointer<Session> session, TokenPair pair) {
    if (session == nullptr) {
        throw std::runtime_error("the session is gone");
    }
    co_await session->setTokens(std::move(pair));
}

}  // namespace

AuthScreenModel* AuthScreenFactory::create(Session* session, QObject* owner) {
    if (session == nullptr) {
        return nullptr;
    }
    QPointer<engine::ChannelRegistry> channels = hostChannels(qmlEngine(this));
    QPointer<Session> target(session);
    auto* model = new AuthScreenModel(
        session->api(),
        [target](TokenPair pair) { return storeInSession(target, std::move(pair)); },
        [channels](QUrl url) { return openInBrowser(channels, std::move(url)); }, {}, owner);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

}  // namespace korvane
