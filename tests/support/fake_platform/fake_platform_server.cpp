/*
 * Runs a small HTTP/1.1 server on localhost for tests. Each accepted socket gets a FakeConnection,
 * owned by that socket, which buffers bytes, cuts out complete requests using the blank line and
 * Content-Length, and records each one on the server. It asks replyTo for the answer: a fixed
 * route by method and path, else the handler, else an empty 404. The reply may be held until
 * released, delayed, split or faulted. A connection answers one request at a time: busy_ stays set
 * until the body is written, so pipelined requests wait in the buffer in order.
 */
#include "fake_platform_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace korvane::test {

QByteArray RecordedRequest::path() const {
    const qsizetype query = target.indexOf('?');
    // Routes match on the path alone: "/a?b=1" gives "/a".
    return query < 0 ? target : target.left(query);
}

std::optional<QByteArray> RecordedRequest::header(QByteArrayView name) const {
    // Names compare case-insensitively, and the first matching header wins.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

QList<QByteArray> FakePlatformServer::requestLines() const {
    QList<QByteArray> lines;
    for (const RecordedRequest& request : requests_) {
        // The target keeps any query string.
        lines.append(request.method + ' ' + request.target + ' ' + request.body);
    }
    return lines;
}

FakeReply FakeReply::json(int status, QByteArray body) {
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// One client connection: parses requests one at a time and answers them in order.
class FakeConnection : public QObject {
public:
    FakeConnection(QTcpSocket* socket, FakePlatformServer& server)
        : QObject(socket), socket_(socket), server_(server) {
        connect(socket_, &QTcpSocket::readyRead, this, &FakeConnection::readMore);
        connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    }

private:
    void readMore() {
        buffer_ += socket_->readAll();
        handleBuffered();
    }

    void handleBuffered() {
        // Drains requests already buffered, but stops while one is still unanswered.
        while (!busy_) {
            std::optional<RecordedRequest> request = takeRequest();
            if (!request) {
                return;
            }
            busy_ = true;
            // Recorded before the reply is chosen and before requestReceived, so listeners already
            // find it in requests_.
            server_.requests_.append(*request);
            const FakeReply reply = server_.replyTo(*request);
            Q_EMIT server_.requestReceived();
            if (reply.held) {
                // A held reply is answered at the next released signal; one release answers the
                // waiting request of every connection holding one.
                connect(
                    &server_, &FakePlatformServer::released, this, [this, reply] { answer(reply); },
                    Qt::SingleShotConnection);
            } else if (reply.delay.count() > 0) {
                QTimer::singleShot(reply.delay, this, [this, reply] { answer(reply); });
            } else {
                answer(reply);
            }
        }
    }

    std::optional<RecordedRequest> takeRequest() {
        // Nothing is taken until the whole head, ended by a blank line, has arrived.
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return std::nullopt;
        }
        // Splitting on '\n' and trimming drops the '\r' endings. value() gives an empty method or
        // target if the request line is short.
        const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        RecordedRequest request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Lines with no colon, or one at the start, are skipped. A Content-Length that does
            // not parse gives 0, and the last one given wins.
            if (colon <= 0) {
                continue;
            }
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                length = value.toLongLong();
            }
            request.headers.append({name, value});
        }
        const qsizetype bodyStart = headEnd + 4;
        // Waits for the whole body. Example: head ending at 40 with length 10 needs 54 bytes. Only
        // this request is removed, so following ones stay buffered.
        if (buffer_.size() < bodyStart + length) {
            return std::nullopt;
        }
        request.body = buffer_.mid(bodyStart, length);
        buffer_.remove(0, bodyStart + length);
        return request;
    }

    void answer(const FakeReply& reply) {
        switch (reply.fault) {
            // After dropConnection or neverAnswer, busy_ stays set, so later requests on this
            // connection are never answered.
            case FakeReply::Fault::dropConnection:
                socket_->abort();
                return;
            case FakeReply::Fault::neverAnswer:
                return;
            case FakeReply::Fault::stallBody:
                // Announces at least 2 bytes but sends half the body: a 10-byte body announces 10
                // and sends 5, and an empty one announces 2 and sends none, so the client always
                // waits for more.
                socket_->write(head(reply, qMax<qsizetype>(reply.body.size(), 2)));
                socket_->write(reply.body.left(reply.body.size() / 2));
                return;
            case FakeReply::Fault::none:
                break;
        }
        socket_->write(head(reply, reply.body.size()));
        // The head goes out at once; only the body waits for bodyDelay.
        if (reply.bodyDelay.count() > 0) {
            QTimer::singleShot(reply.bodyDelay, this, [this, body = reply.body] { finish(body); });
        } else {
            finish(reply.body);
        }
    }

    void finish(const QByteArray& body) {
        socket_->write(body);
        // Clearing busy_ and re-entering handleBuffered is the only way pipelined requests get
        // served.
        busy_ = false;
        handleBuffered();
    }

    static QByteArray head(const FakeReply& reply, qsizetype length) {
        // Reply headers come first; Content-Type defaults to JSON unless one was given, and
        // Content-Length is always computed here.
        QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + " Fake\r\n";
        bool typed = false;
        for (const auto& [name, value] : reply.headers) {
            typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
            text += name + ": " + value + "\r\n";
        }
        if (!typed) {
            text += "Content-Type: application/json\r\n";
        }
        text += "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
        return text;
    }

    QTcpSocket* socket_;
    FakePlatformServer& server_;
    QByteArray buffer_;
    bool busy_ = false;
};

FakePlatformServer::FakePlatformServer(QObject* parent, quint16 port) : QObject(parent) {
    // With port 0, QTcpServer picks a free port, which port() reports.
    server_.listen(QHostAddress::LocalHost, port);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several sockets, so all pending ones are taken.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            new FakeConnection(socket, *this);
        }
    });
}

quint16 FakePlatformServer::port() const {
    return server_.serverPort();
}

QString FakePlatformServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakePlatformServer::route(const QByteArray& method, const QByteArray& path, FakeReply reply) {
    routes_.insert({method, path}, std::move(reply));
}

void FakePlatformServer::setHandler(Handler handler) {
    handler_ = std::move(handler);
}

FakeReply FakePlatformServer::replyTo(const RecordedRequest& request) {
    // Fixed routes take precedence over the handler.
    const auto found = routes_.constFind({request.method, request.path()});
    if (found != routes_.constEnd()) {
        return *found;
    }
    if (handler_) {
        return handler_(request);
    }
    return FakeReply::json(404, QByteArray());
}

}  // namespace korvane::test
