/*
 * Wraps QAbstractHttpServer so that every request goes to a single handler function. It also adds
 * a shutdown that closes every listener and aborts the sockets still open on it.
 */
#include "callback_server.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace korvane {

CallbackServer::CallbackServer(Handler handler, QObject* parent)
    : QAbstractHttpServer(parent), handler_(std::move(handler)) {}

void CallbackServer::shutDown() {
    // Cleared first, so a request that arrives before deletion gets 503 instead of reaching the
    // handler's owner.
    handler_ = nullptr;
    for (QTcpServer* server : servers()) {
        server->close();
        for (QTcpSocket* socket : server->findChildren<QTcpSocket*>()) {
            socket->abort();
        }
    }
    // Deferred deletion lets the caller's current call stack finish before the object goes.
    deleteLater();
}

bool CallbackServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (handler_) {
        handler_(request, responder);
    } else {
        responder.write(QHttpServerResponder::StatusCode::ServiceUnavailable);
    }
    // Returning true marks every request as handled, so Qt's fallback to missingHandler is not
    // reached from here.
    return true;
}

void CallbackServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace korvane
