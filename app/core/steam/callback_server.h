#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerResponder>

#include <functional>

namespace korvane {

// A loopback HTTP listener that hands every request, whatever its method or path, to one handler.
class CallbackServer : public QAbstractHttpServer {
public:
    using Handler = std::function<void(const QHttpServerRequest&, QHttpServerResponder&)>;

    explicit CallbackServer(Handler handler, QObject* parent = nullptr);

    // Stops listening and drops every open connection at once; the object goes later.
    void shutDown();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Handler handler_;
};

}  // namespace korvane
