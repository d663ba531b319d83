/*
 * Runs one Steam sign-in round trip through the system browser. start() makes a SteamAttempt with
 * a fresh verifier, opens a loopback CallbackServer on a free port, and asks the opener to show
 * the platform address carrying that port and the verifier's challenge. It then waits for the
 * attempt's finished signal. The attempt settles once, from the first of a valid /steam
 * navigation, the timeout or a cancel, and later completions are ignored. After the first
 * suspension only the shared attempt is touched, so the SteamLogin may be destroyed meanwhile.
 */
#include "steam_login.h"

#include <QCoroSignal>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <optional>

#include "core/steam/callback_page.h"
#include "core/steam/callback_server.h"
#include "core/steam/steam_verifier.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// The platform's redirect is a navigation of the browser. A page that found the port may send
// a script's request or load an image from it, which browsers mark; older browsers mark nothing.
bool isBrowserNavigation(const QHttpServerRequest& request) {
    // Any method other than GET, such as a POST from a script, is never taken for the redirect.
    if (request.method() != QHttpServerRequest::Method::Get) {
        return false;
    }
    for (const auto& [name, value] : request.headers()) {
        // A missing Sec-Fetch-Mode header passes, so browsers that send none still work; "cors",
        // "no-cors" or "same-origin" fail.
        if (name.compare("Sec-Fetch-Mode", Qt::CaseInsensitive) == 0 && value != "navigate") {
            return false;
        }
    }
    return true;
}

// The callback's query may be form-encoded: "+" is a blank there and a plus comes as %2B.
QUrlQuery formQuery(const QUrl& url) {
    QString encoded = url.query(QUrl::FullyEncoded);
    // Example: "code=a+b%2Bc" becomes "code=a%20b%2Bc", which decodes to "a b+c"; QUrlQuery on its
    // own would keep the "+" as a plus.
    encoded.replace(u'+', "%20"_L1);
    return QUrlQuery(encoded);
}

}  // namespace

// One start: its verifier, listener and wait. The first completion wins.
class SteamAttempt : public QObject {
    Q_OBJECT
public:
    explicit SteamAttempt(QString verifier) : verifier_(std::move(verifier)) {}

    const QString& verifier() const { return verifier_; }
    const std::optional<SteamResult>& result() const { return result_; }
    bool settled() const { return result_.has_value(); }

    quint16 listen();
    void startTimer(std::chrono::milliseconds wait);
    void complete(SteamResult result);
    void closeServer();

Q_SIGNALS:
    void finished();

private:
    void handle(const QHttpServerRequest& request, QHttpServerResponder& responder);
    SteamResult resultOf(const QUrlQuery& query) const;
    void completeAfterDelivery(QTcpSocket* socket, SteamResult result);

    QString verifier_;
    QPointer<CallbackServer> server_;
    QTimer timer_;
    std::optional<SteamResult> result_;
    // A /steam request already decided the result; later ones change nothing.
    bool claimed_ = false;
};

quint16 SteamAttempt::listen() {
    server_ =
        new CallbackServer([this](const QHttpServerRequest& request,
                                  QHttpServerResponder& responder) { handle(request, responder); },
                           this);
    // Port 0 lets the system pick any free port; listen returns the chosen port, or 0 when it
    // could not listen.
    const quint16 port = server_->listen(QHostAddress::LocalHost, 0);
    if (port == 0) {
        closeServer();
        throw SteamListenError("the loopback listener could not be opened");
    }
    return port;
}

void SteamAttempt::startTimer(std::chrono::milliseconds wait) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { complete(SteamResult::timeoutError()); });
    timer_.start(wait);
}

void SteamAttempt::complete(SteamResult result) {
    // Callback, timeout and cancel all race to this point; only the first one sets the result and
    // emits finished.
    if (result_) {
        return;
    }
    timer_.stop();
    result_ = std::move(result);
    Q_EMIT finished();
}

void SteamAttempt::closeServer() {
    if (server_) {
        // shutDown deletes the server later; clearing the pointer keeps a second closeServer from
        // calling it again.
        server_->shutDown();
        server_ = nullptr;
    }
}

void SteamAttempt::handle(const QHttpServerRequest& request, QHttpServerResponder& responder) {
    // Other paths, such as /favicon.ico, and non-navigation requests get 404 and never settle the
    // attempt.
    if (request.url().path() != "/steam"_L1 || !isBrowserNavigation(request)) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    const QUrlQuery query = formQuery(request.url());
    const QString status = query.queryItemValue(u"status"_s, QUrl::FullyDecoded);
    // The page depends on the status alone; the result built below also needs a code.
    const bool success = status == "ok"_L1 || status == "pending"_L1;
    responder.write(callbackPage(success), "text/html; charset=utf-8");
    // Every valid navigation is served the page, but only the first decides the result.
    if (claimed_ || result_) {
        return;
    }
    // The result is set only after the page is delivered, so this flag makes a second request in
    // that gap change nothing.
    claimed_ = true;
    completeAfterDelivery(responder.socket(), resultOf(query));
}

SteamResult SteamAttempt::resultOf(const QUrlQuery& query) const {
    const auto value = [&query](const QString& key) -> std::optional<QString> {
        if (!query.hasQueryItem(key)) {
            return std::nullopt;
        }
        return query.queryItemValue(key, QUrl::FullyDecoded);
    };
    const std::optional<QString> status = value(u"status"_s);
    const std::optional<QString> code = value(u"code"_s);
    // "ok" with a code carries the verifier for the code exchange, and "pending" carries only the
    // code. Anything else, including "ok" with no code, is an error with the platform's reason
    // when one was given.
    if (status == u"ok"_s && code) {
        return {SteamOutcome::ok, code, verifier_, std::nullopt};
    }
    if (status == u"pending"_s && code) {
        return {SteamOutcome::pending, code, std::nullopt, std::nullopt};
    }
    return {SteamOutcome::error, std::nullopt, std::nullopt, value(u"reason"_s)};
}

// The page goes out before the listener closes; a browser that hangs up early still ends the
// wait with the result.
void SteamAttempt::completeAfterDelivery(QTcpSocket* socket, SteamResult result) {
    // The socket may be destroyed before its bytes go out; the guard turns null when that happens.
    QPointer<QTcpSocket> guard(socket);
    // finish is copied into several connections; the shared flag lets only the first of them call
    // complete.
    auto done = std::make_shared<bool>(false);
    auto finish = [this, done, result = std::move(result)] {
        if (!*done) {
            *done = true;
            complete(result);
        }
    };
    // With nothing left to send or no live connection, completion is posted to the next event-loop
    // turn rather than made inside handle.
    if (guard == nullptr || guard->bytesToWrite() == 0 ||
        guard->state() != QAbstractSocket::ConnectedState) {
        QTimer::singleShot(0, this, finish);
        return;
    }
    // bytesWritten can fire once per chunk; the attempt finishes only when the write queue is
    // empty.
    connect(guard, &QTcpSocket::bytesWritten, this, [guard, finish] {
        if (guard == nullptr || guard->bytesToWrite() == 0) {
            finish();
        }
    });
    // A hang-up, the socket's destruction or a socket error also ends the wait with the decided
    // result.
    connect(guard, &QTcpSocket::disconnected, this, finish);
    connect(guard, &QObject::destroyed, this, finish);
    connect(guard, &QAbstractSocket::errorOccurred, this, finish);
}

SteamLogin::SteamLogin(QString apiBaseUrl, Opener opener, std::chrono::milliseconds wait,
                       QObject* parent)
    : QObject(parent),
      apiBaseUrl_(std::move(apiBaseUrl)),
      opener_(std::move(opener)),
      wait_(wait) {}

SteamLogin::~SteamLogin() {
    // A start() still waiting then returns cancelled, and the listener is closed.
    cancel();
}

namespace {

QUrl browserAddress(const QString& apiBaseUrl, quint16 port, const QString& challenge) {
    QUrlQuery query;
    // Example: base + "/auth/steam/login?desktopPort=54321&challenge=" followed by 64 hex
    // characters.
    query.addQueryItem(u"desktopPort"_s, QString::number(port));
    query.addQueryItem(u"challenge"_s, challenge);
    QUrl url(apiBaseUrl + u"/auth/steam/login"_s);
    url.setQuery(query);
    return url;
}

}  // namespace

QCoro::Task<SteamResult> SteamLogin::start() {
    // Only copies and the attempt are used after the first wait: this object may be gone.
    const std::chrono::milliseconds wait = wait_;
    auto attempt = std::make_shared<SteamAttempt>(generateVerifier());
    // A new start cancels the previous attempt, so the start() still waiting on it returns
    // cancelled.
    if (attempt_) {
        attempt_->complete(SteamResult::cancelled());
        attempt_->closeServer();
    }
    const quint16 port = attempt->listen();
    attempt_ = attempt;
    const QUrl address = browserAddress(apiBaseUrl_, port, challengeFor(attempt->verifier()));
    bool opened = false;
    try {
        opened = co_await opener_(address);
    } catch (...) {
        attempt->closeServer();
        throw;
    }
    if (!opened) {
        attempt->closeServer();
        co_return SteamResult::browserError();
    }
    // The callback may already have arrived while the opener was awaited; then no timer is
    // started.
    if (!attempt->settled()) {
        // The wait is counted from the moment the browser was opened.
        attempt->startTimer(wait);
        co_await qCoro(attempt.get(), &SteamAttempt::finished);
    }
    attempt->closeServer();
    // Reaching here, the attempt is settled, so result() holds a value.
    co_return *attempt->result();
}

void SteamLogin::cancel() {
    if (attempt_) {
        attempt_->complete(SteamResult::cancelled());
    }
    close();
}

// Does not settle the attempt: a waiting start() still ends only by the timeout or a cancel.
void SteamLogin::close() {
    if (attempt_) {
        attempt_->closeServer();
    }
}

}  // namespace korvane

#include "steam_login.moc"
