#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace korvane::test {

using RawHeaders = QList<std::pair<QByteArray, QByteArray>>;

// One request as it arrived: nothing decoded or normalised.
struct RecordedRequest {
    QByteArray method;
    QByteArray target;   // path and query exactly as sent
    RawHeaders headers;  // in the order sent
    QByteArray body;

    QByteArray path() const;
    // The first header of that name (names compare case-insensitively).
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// What the server does with a request.
struct FakeReply {
    enum class Fault {
        none,
        dropConnection,  // close the connection without answering
        stallBody,       // send the status, the headers and half the body, then nothing
        neverAnswer,     // keep the connection open and say nothing
    };

    int status = 200;
    QByteArray body;
    RawHeaders headers;                      // Content-Type: application/json unless given
    std::chrono::milliseconds delay{0};      // before the answer starts
    std::chrono::milliseconds bodyDelay{0};  // between the head and the body
    Fault fault = Fault::none;
    bool held = false;  // answered only at the server's next release()

    static FakeReply json(int status, QByteArray body);
};

// An HTTP/1.1 server on 127.0.0.1 at a free port.
class FakePlatformServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<FakeReply(const RecordedRequest&)>;

    // Port 0 takes a free port; the stand-in tool asks for a fixed one.
    explicit FakePlatformServer(QObject* parent = nullptr, quint16 port = 0);

    bool isListening() const { return server_.isListening(); }

    quint16 port() const;
    // "http://127.0.0.1:<port>", the base endpoint to give a client.
    QString baseUrl() const;

    // Answers every request with this method and path (the target without its query).
    void route(const QByteArray& method, const QByteArray& path, FakeReply reply);
    // Answers every request no route matches; without one the answer is an empty 404.
    void setHandler(Handler handler);
    // Leaves every request to the handler.
    void clearRoutes() { routes_.clear(); }

    const QList<RecordedRequest>& requests() const { return requests_; }
    // Every request as one line: method, raw target and raw body, separated by blanks.
    QList<QByteArray> requestLines() const;
    void clearRequests() { requests_.clear(); }
    // Lets the held answers go.
    void release() { Q_EMIT released(); }

Q_SIGNALS:
    void requestReceived();
    void released();

private:
    friend class FakeConnection;
    FakeReply replyTo(const RecordedRequest& request);

    QTcpServer server_;
    QMap<std::pair<QByteArray, QByteArray>, FakeReply> routes_;
    Handler handler_;
    QList<RecordedRequest> requests_;
};

}  // namespace korvane::test
