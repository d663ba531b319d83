#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QUrl>

namespace korvane::test {

// One scripted answer. The body ends with the connection unless its length is announced.
struct ScriptedAnswer {
    ScriptedAnswer(int status = 200, QByteArray body = {}, bool announceLength = true,
                   qint64 stallAfter = -1)
        : status(status),
          body(std::move(body)),
          announceLength(announceLength),
          stallAfter(stallAfter) {}

    int status;
    QByteArray body;
    bool announceLength;
    // After this many body bytes nothing more is sent and the connection stays open.
    qint64 stallAfter;
};

// An HTTPS server on 127.0.0.1 with a certificate made for this run, which it adds to the
// process's trusted authorities. Answers GETs by path (404 for any other) and logs each
// request's head.
class HttpsTestServer : public QObject {
    Q_OBJECT

public:
    HttpsTestServer();

    QUrl url(const QString& path) const;
    void answer(const QString& path, ScriptedAnswer scripted);
    // The raw head of every request, in order.
    const QList<QByteArray>& requests() const { return requests_; }
    qsizetype requestsFor(const QString& path) const;

private:
    void serve(QSslSocket* socket);

    QSslServer server_;
    QHash<QString, ScriptedAnswer> answers_;
    QList<QByteArray> requests_;
};

}  // namespace korvane::test
