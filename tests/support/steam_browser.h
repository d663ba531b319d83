#pragma once

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace korvane::test {

// What the browser received from the loopback listener.
struct BrowserVisit {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Plays the system browser of a Steam sign-in: records the address it was sent to and, when
// told, comes back to the listener on its port as the platform's redirect would.
class SteamBrowser {
public:
    // The query of the callback (e.g. "status=ok&code=C1"), or none to stay away.
    std::optional<QString> callbackQuery;
    // What the opener reports: false when "nothing opened the address".
    bool opens = true;

    // A request to the listener; a page's script or image would send another method or mode.
    struct Request {
        QString pathAndQuery;
        QByteArray method = "GET";
        QByteArray fetchMode = {};  // the Sec-Fetch-Mode header, none when null
    };
    // Sent in turn once the address is opened, after the callback if there is one.
    QList<Request> laterRequests;

    QList<QUrl> opened;
    QList<BrowserVisit> visits;

    std::function<QCoro::Task<bool>(QUrl)> opener() {
        return [this](QUrl url) { return open(std::move(url)); };
    }

    // The listener's port from the last address opened.
    quint16 port() const {
        return quint16(
            QUrlQuery(opened.last()).queryItemValue(QStringLiteral("desktopPort")).toUInt());
    }

    QCoro::Task<BrowserVisit> visit(QString pathAndQuery, QByteArray method = "GET",
                                    QByteArray fetchMode = QByteArray()) {
        QNetworkRequest request(QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(QString::number(port()), pathAndQuery)));
        if (!fetchMode.isNull()) {
            request.setRawHeader("Sec-Fetch-Mode", fetchMode);
        }
        std::unique_ptr<QNetworkReply> reply(http_.sendCustomRequest(request, method));
        co_await qCoro(reply.get()).waitForFinished();
        BrowserVisit visit;
        visit.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        visit.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        visit.body = reply->readAll();
        co_return visit;
    }

private:
    QCoro::Task<bool> open(QUrl url) {
        opened.append(url);
        if (opens && callbackQuery) {
            QCoro::Task<BrowserVisit> visiting = visit(QStringLiteral("/steam?") + *callbackQuery);
            const BrowserVisit done = co_await std::move(visiting);
            visits.append(done);
        }
        for (const Request& request : std::as_const(laterRequests)) {
            QCoro::Task<BrowserVisit> visiting =
                visit(request.pathAndQuery, request.method, request.fetchMode);
            const BrowserVisit done = co_await std::move(visiting);
            visits.append(done);
        }
        co_return opens;
    }

    QNetworkAccessManager http_;
};

}  // namespace korvane::test
