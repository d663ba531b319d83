/*
 * Exercises ApiClient against a local fake platform server. The cases check how a status and a
 * body become decoded JSON or an ApiException with a message and a status, and how timeouts,
 * dropped and refused connections are reported without a status. They also check what goes on the
 * wire (method, target, headers, body, bearer) and the strict shapes required of token and profile
 * answers. A hand-made network manager delivers an answer in the same event-loop pass as the
 * bound's expiry, to check that the call ends only once. Each case builds its own servers, while
 * clientFor gives every client the one shared QNetworkAccessManager member.
 */
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <fake_platform_server.h>
#include <finish_requests.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include <cstring>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/api/media_url.h"
#include "core/records/user_profile.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Fault = FakeReply::Fault;

namespace {

// Expected messages, matched by the cases that use them: kGeneric for failures without a usable
// message, kTooMany for 429, kNoAnswer when a bound runs out, and kNoConnection when the
// connection fails or a redirect is refused.
const QString kGeneric = u"خطایی رخ داد؛ دوباره تلاش کن"_s;
const QString kTooMany =
    u"درخواست‌ها زیاد بود؛ چند لحظه صبر کن و دوباره تلاش کن"_s;
const QString kNoAnswer = u"پاسخی از سرور نیامد؛ اینترنتت را بررسی کن و دوباره تلاش کن"_s;
const QString kNoConnection = u"اتصال به سرور برقرار نشد؛ اینترنتت را بررسی کن"_s;

// For the cases that run into the bound: their answers come twice as late, or never.
constexpr auto kBound = 300ms;

// An answer that came in time but reaches the event loop only after the bound has passed, in the
// same pass as the bound's expiry: what a busy machine does when it runs the launcher late.
class AnswerWithTheBound final : public QNetworkReply {
public:
    AnswerWithTheBound(const QNetworkRequest& request, std::chrono::milliseconds bound,
                       QObject* parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        open(QIODevice::ReadOnly);
        // The first queued call busy-waits until twice the bound has passed, blocking the loop
        // while the client's bound timer expires. Only then is answer() queued, so the timer and
        // the finished signal are handled together.
        const QDeadlineTimer boundPassed(2 * bound);
        QMetaObject::invokeMethod(
            this,
            [this, boundPassed] {
                while (!boundPassed.hasExpired()) {
                    QThread::msleep(1);
                }
                QMetaObject::invokeMethod(
                    this, [this] { answer(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    // Does nothing, so whatever the client does at its bound cannot stop answer() from running and
    // emitting finished.
    void abort() override {}
    // Counts the unread body on top of the QIODevice buffer, so a reader sees all 7 bytes of
    // {"a":1} before it reads.
    qint64 bytesAvailable() const override { return body_.size() + QIODevice::bytesAvailable(); }

protected:
    // Hands out the body in order and drops what was read: with maxSize 4, the first 4 bytes go
    // out and 3 are left; once the body is empty it answers 0.
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min<qint64>(maxSize, body_.size());
        std::memcpy(data, body_.constData(), size);
        body_.remove(0, size);
        return size;
    }

private:
    // The status and the finished flag are set before the signal, so a slot that reads the reply
    // finds it complete with 200.
    void answer() {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setFinished(true);
        Q_EMIT finished();
    }

    QByteArray body_ = R"({"a":1})";
};

class AnswersWithTheBound final : public QNetworkAccessManager {
public:
    explicit AnswersWithTheBound(std::chrono::milliseconds bound) : bound_(bound) {}

protected:
    // Every request, whatever its operation, gets an AnswerWithTheBound owned by the manager, so
    // no socket is ever opened.
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override {
        return new AnswerWithTheBound(request, bound_, this);
    }

private:
    std::chrono::milliseconds bound_;
};

}  // namespace

class ApiClientTest : public QObject {
    Q_OBJECT

private:
    // Shared by the clients of every case; the connection-pool case relies on the impatient and
    // patient clients using the same manager.
    QNetworkAccessManager http_;

    // kGenerousBounds, so only the cases that pass their own bounds can run out of time.
    ApiClient clientFor(const FakePlatformServer& server) {
        return ApiClient(http_, server.baseUrl(), kGenerousBounds);
    }

private Q_SLOTS:
    // 2xx rows expect the decoded body, and null when there is no body, only blanks or text that
    // is not JSON. Failure rows expect a string message as given, a number as text, a list joined
    // with the separator, and kGeneric for a null or missing message, HTML or a body that is not
    // an object.
    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expectedData");  // the decoded answer as JSON text
        QTest::addColumn<QString>("expectedMessage");  // empty when the call succeeds

        QTest::newRow("204 without body") << 204 << QByteArray() << QByteArray("null") << QString();
        QTest::newRow("200 not JSON")
            << 200 << QByteArray("<html>") << QByteArray("null") << QString();
        QTest::newRow("200 blank") << 200 << QByteArray(" ") << QByteArray("null") << QString();
        QTest::newRow("201 object")
            << 201 << QByteArray(R"({"a":[1,"ب"]})") << QByteArray(R"({"a":[1,"ب"]})") << QString();
        QTest::newRow("200 bare string")
            << 200 << QByteArray(R"("ok")") << QByteArray(R"("ok")") << QString();
        QTest::newRow("200 bare number")
            << 200 << QByteArray("7.5") << QByteArray("7.5") << QString();
        QTest::newRow("200 bare false")
            << 200 << QByteArray("false") << QByteArray("false") << QString();
        // A 429 always shows kTooMany and ignores the server's own message.
        QTest::newRow("429 with message")
            << 429 << QByteArray(R"({"message":"slow down"})") << QByteArray() << kTooMany;
        QTest::newRow("400 message list")
            << 400 << QByteArray(R"({"message":["a","b"]})") << QByteArray() << u"a، b"_s;
        QTest::newRow("400 message null")
            << 400 << QByteArray(R"({"message":null})") << QByteArray() << kGeneric;
        QTest::newRow("400 without message")
            << 400 << QByteArray(R"({"error":"x"})") << QByteArray() << kGeneric;
        QTest::newRow("502 html") << 502 << QByteArray("<h1>Bad gateway</h1>") << QByteArray()
                                  << kGeneric;
        QTest::newRow("500 message number")
            << 500 << QByteArray(R"({"message":5})") << QByteArray() << u"5"_s;
        QTest::newRow("401 Persian message") << 401 << QByteArray(R"({"message":"نشست تمام شد"})")
                                             << QByteArray() << u"نشست تمام شد"_s;
        // Mixed items are turned into text before joining, so ["a",1,null] gives a، 1، null.
        QTest::newRow("404 message list of mixed")
            << 404 << QByteArray(R"({"message":["a",1,null]})") << QByteArray() << u"a، 1، null"_s;
        QTest::newRow("403 list body")
            << 403 << QByteArray(R"(["message"])") << QByteArray() << kGeneric;
    }

    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expectedData);
        QFETCH(QString, expectedMessage);
        FakePlatformServer server;
        server.route("GET", "/thing", FakeReply::json(status, body));
        ApiClient client = clientFor(server);

        // A success on a row that expects a message fails through QVERIFY2. A failure on a row
        // that expects success fails the message comparison against the empty string; otherwise
        // statusCode must carry the row's HTTP status.
        try {
            const nlohmann::json data = test::waitFor(client.request(u"GET"_s, u"/thing"_s));
            QVERIFY2(expectedMessage.isEmpty(), "the call should have failed");
            QCOMPARE(QByteArray::fromStdString(data.dump()), expectedData);
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), expectedMessage);
            QCOMPARE(failure.statusCode(), std::optional<int>(status));
        }
    }

    void transportFailures_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("bodyDelayMs");
        QTest::addColumn<QString>("expectedMessage");

        // 600 ms is twice kBound, so in the first two rows the head or the body arrives only after
        // the bound has run out.
        QTest::newRow("answer after twice the bound") << int(Fault::none) << 600 << 0 << kNoAnswer;
        QTest::newRow("body after twice the bound") << int(Fault::none) << 0 << 600 << kNoAnswer;
        QTest::newRow("body stalls after the head") << int(Fault::stallBody) << 0 << 0 << kNoAnswer;
        QTest::newRow("no answer at all") << int(Fault::neverAnswer) << 0 << 0 << kNoAnswer;
        QTest::newRow("connection dropped")
            << int(Fault::dropConnection) << 0 << 0 << kNoConnection;
    }

    void transportFailures() {
        QFETCH(int, fault);
        QFETCH(int, delayMs);
        QFETCH(int, bodyDelayMs);
        QFETCH(QString, expectedMessage);
        FakePlatformServer server;
        FakeReply reply = FakeReply::json(200, R"({"message":"late"})");
        reply.fault = Fault(fault);
        reply.delay = std::chrono::milliseconds(delayMs);
        reply.bodyDelay = std::chrono::milliseconds(bodyDelayMs);
        server.route("POST", "/slow", reply);
        // Only the rows expecting kNoAnswer get the short bound; the dropped connection runs with
        // generous bounds, so it can fail only by the drop.
        const bool timesOut = expectedMessage == kNoAnswer;
        ApiClient client(http_, server.baseUrl(),
                         timesOut ? ApiBounds{kBound, kBound} : kGenerousBounds);

        try {
            test::waitFor(client.request(u"POST"_s, u"/slow"_s));
            QFAIL("the call should have failed");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), expectedMessage);
            // Transport failures carry no HTTP status, unlike the failures in answers().
            QCOMPARE(failure.statusCode(), std::nullopt);
        }
    }

    // The manager opens six connections per host: exchanges a silent server never ends must
    // not keep theirs once they ran out of time, or no later request ever goes out.
    void exchangesThatRanOutOfTimeLeaveTheWayFree() {
        FakePlatformServer server;
        FakeReply silent;
        silent.fault = Fault::neverAnswer;
        server.route("GET", "/silent", silent);
        server.route("GET", "/thing", FakeReply::json(200, R"({"ok":true})"));
        ApiClient impatient(http_, server.baseUrl(), ApiBounds{kBound, kBound});
        // Eight is more than the six connections per host, so connections kept by timed-out
        // exchanges would leave later requests waiting.
        constexpr qsizetype kSilent = 8;
        for (qsizetype i = 0; i < kSilent; ++i) {
            try {
                test::waitFor(impatient.request(u"GET"_s, u"/silent"_s));
                QFAIL("a silent server cannot answer");
            } catch (const ApiException& failure) {
                QCOMPARE(failure.message(), kNoAnswer);
            }
        }
        // All eight reaching the server shows each timed-out exchange gave its connection back;
        // with kept connections, the last two would still be queued.
        QCOMPARE(server.requests().size(), kSilent);

        // A 30 s bound leaves ample time, so an error here means the request never got a
        // connection.
        ApiClient patient(http_, server.baseUrl(), ApiBounds{30s, 30s});
        try {
            const nlohmann::json data = test::waitFor(patient.request(u"GET"_s, u"/thing"_s));
            QCOMPARE(QByteArray::fromStdString(data.dump()), QByteArray(R"({"ok":true})"));
        } catch (const ApiException& failure) {
            QFAIL(qPrintable(u"no answer after the silent ones: "_s + failure.message()));
        }
    }

    // The answer and the bound's expiry in one pass of the loop end the call once; the loop goes
    // on safely after it.
    void answerWithTheBoundEndsTheCallOnce() {
        // The reply waits twice this, 100 ms, before it answers.
        constexpr auto bound = 50ms;
        AnswersWithTheBound network(bound);
        // The address is never contacted, because the custom manager makes every reply itself.
        ApiClient client(network, u"http://127.0.0.1:1"_s, ApiBounds{bound, bound});

        const nlohmann::json data = test::waitFor(client.request(u"GET"_s, u"/thing"_s));

        QCOMPARE(QByteArray::fromStdString(data.dump()), QByteArray(R"({"a":1})"));
        QVERIFY(allAnswered(network));
    }

    void refusedConnectionHasNoStatus() {
        QTcpServer closed;
        // Port 0 picks a free port, and closing the server right away leaves a port that refuses
        // connections.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString base = u"http://127.0.0.1:%1"_s.arg(closed.serverPort());
        closed.close();
        ApiClient client(http_, base, kGenerousBounds);

        try {
            test::waitFor(client.request(u"GET"_s, u"/x"_s));
            QFAIL("the call should have failed");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), kNoConnection);
            QCOMPARE(failure.statusCode(), std::nullopt);
        }
    }

    void tokenNeverFollowsARedirectToAnotherOrigin() {
        FakePlatformServer api;
        FakePlatformServer elsewhere;
        // A 302 pointing at a second server's origin, while the request carries a bearer token.
        FakeReply moved = FakeReply::json(302, {});
        moved.headers.append({"Location", elsewhere.baseUrl().toUtf8() + "/profile/me"});
        api.route("GET", "/profile/me", moved);
        ApiClient client = clientFor(api);

        try {
            test::waitFor(client.request(u"GET"_s, u"/profile/me"_s, std::nullopt, u"secret"_s));
            QFAIL("the call should have failed");
        } catch (const ApiException& failure) {
            // Refusing to follow the redirect is reported as a connection failure.
            QCOMPARE(failure.message(), kNoConnection);
        }
        // One request to the first server and none to the second: the token never left its origin.
        QCOMPARE(api.requests().size(), 1);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void invalidUtf8IsNotAnApiFailure_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("success") << 200;
        QTest::newRow("failure") << 400;
    }

    void invalidUtf8IsNotAnApiFailure() {
        QFETCH(int, status);
        FakePlatformServer server;
        // 0xFF and 0xFE never occur in UTF-8, so decoding fails with AnswerEncodingError for both
        // statuses rather than with an ApiException.
        server.route("GET", "/bytes",
                     FakeReply::json(status, QByteArray("{\"message\":\"\xff\xfe\"}")));
        ApiClient client = clientFor(server);
        QVERIFY_THROWS_EXCEPTION(AnswerEncodingError,
                                 test::waitFor(client.request(u"GET"_s, u"/bytes"_s)));
    }

    // The rows show the rules. POST and PATCH send a body with charset=utf-8; with no body they
    // send plain application/json. GET and DELETE drop any body. Any other method, including
    // lower-case delete and PUT, goes out as POST with its body. An empty token still sends an
    // Authorization of just Bearer. The path, query and escapes reach the server unchanged.
    void wire_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");  // JSON text; empty for none
        QTest::addColumn<QVariant>("token");   // a QString, or invalid for none
        QTest::addColumn<QByteArray>("sentMethod");
        QTest::addColumn<QByteArray>("sentTarget");
        QTest::addColumn<QByteArray>("sentContentType");
        QTest::addColumn<QByteArray>("sentBody");
        QTest::addColumn<QVariant>("sentAuthorization");  // a QByteArray, or invalid for absent

        const QByteArray json = "application/json";
        const QByteArray jsonUtf8 = "application/json; charset=utf-8";
        // Unsorted keys, a real with a zero fraction, a null and a non-ASCII string: the row
        // expects these exact bytes to arrive.
        const QByteArray ordered = R"({"z":1,"ramGb":16.0,"gameId":null,"a":"س"})";
        QTest::newRow("GET with token")
            << u"GET"_s << u"/profile/me"_s << QByteArray() << QVariant(u"tok"_s)
            << QByteArray("GET") << QByteArray("/profile/me") << json << QByteArray()
            << QVariant(QByteArray("Bearer tok"));
        QTest::newRow("GET drops a body")
            << u"GET"_s << u"/a"_s << QByteArray(R"({"x":1})") << QVariant() << QByteArray("GET")
            << QByteArray("/a") << json << QByteArray() << QVariant();
        QTest::newRow("POST keeps key order and reals")
            << u"POST"_s << u"/p"_s << ordered << QVariant() << QByteArray("POST")
            << QByteArray("/p") << jsonUtf8 << ordered << QVariant();
        QTest::newRow("POST without body")
            << u"POST"_s << u"/p"_s << QByteArray() << QVariant(u"t"_s) << QByteArray("POST")
            << QByteArray("/p") << json << QByteArray() << QVariant(QByteArray("Bearer t"));
        QTest::newRow("PATCH with body")
            << u"PATCH"_s << u"/p"_s << QByteArray(R"({"gameId":null})") << QVariant()
            << QByteArray("PATCH") << QByteArray("/p") << jsonUtf8
            << QByteArray(R"({"gameId":null})") << QVariant();
        QTest::newRow("DELETE") << u"DELETE"_s << u"/p/1"_s << QByteArray(R"({"x":1})")
                                << QVariant() << QByteArray("DELETE") << QByteArray("/p/1") << json
                                << QByteArray() << QVariant();
        QTest::newRow("lower-case delete posts")
            << u"delete"_s << u"/p/1"_s << QByteArray(R"([1])") << QVariant() << QByteArray("POST")
            << QByteArray("/p/1") << jsonUtf8 << QByteArray("[1]") << QVariant();
        QTest::newRow("PUT posts")
            << u"PUT"_s << u"/p"_s << QByteArray(R"({"x":1})") << QVariant() << QByteArray("POST")
            << QByteArray("/p") << jsonUtf8 << QByteArray(R"({"x":1})") << QVariant();
        QTest::newRow("empty token still sends Bearer")
            << u"GET"_s << u"/p"_s << QByteArray() << QVariant(QString()) << QByteArray("GET")
            << QByteArray("/p") << json << QByteArray() << QVariant(QByteArray("Bearer"));
        QTest::newRow("query and escapes pass unchanged")
            << u"GET"_s << u"/follow/a%20b%D8%B3!*'()/counts?take=20&c=a+b"_s << QByteArray()
            << QVariant() << QByteArray("GET")
            << QByteArray("/follow/a%20b%D8%B3!*'()/counts?take=20&c=a+b") << json << QByteArray()
            << QVariant();
    }

    void wire() {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QVariant, token);
        QFETCH(QByteArray, sentMethod);
        QFETCH(QByteArray, sentTarget);
        QFETCH(QByteArray, sentContentType);
        QFETCH(QByteArray, sentBody);
        QFETCH(QVariant, sentAuthorization);
        FakePlatformServer server;
        // Every request gets a 204 with no body, so each row's call succeeds and only the recorded
        // request is compared.
        server.setHandler([](const RecordedRequest&) { return FakeReply::json(204, {}); });
        ApiClient client = clientFor(server);

        // ordered_json keeps the row's key order in the body handed to the client.
        std::optional<nlohmann::ordered_json> jsonBody;
        if (!body.isEmpty()) {
            jsonBody = nlohmann::ordered_json::parse(body.toStdString());
        }
        // An invalid QVariant means no bearer at all, while an empty QString still passes a
        // present but empty token.
        std::optional<QString> bearer;
        if (token.isValid()) {
            bearer = token.toString();
        }
        test::waitFor(client.request(method, path, jsonBody, bearer));

        QCOMPARE(server.requests().size(), 1);
        const RecordedRequest& sent = server.requests().first();
        QCOMPARE(sent.method, sentMethod);
        QCOMPARE(sent.target, sentTarget);
        QCOMPARE(sent.header("Content-Type"), std::optional(sentContentType));
        QCOMPARE(sent.header("Accept"), std::optional(QByteArray("application/json")));
        QCOMPARE(sent.body, sentBody);
        if (sentAuthorization.isValid()) {
            QCOMPARE(sent.header("Authorization"), std::optional(sentAuthorization.toByteArray()));
        } else {
            QCOMPARE(sent.header("Authorization"), std::nullopt);
        }
        // Collects only the relative order of the three headers: Content-Type and Accept must come
        // first among them, in that order.
        QStringList order;
        for (const auto& [name, value] : sent.headers) {
            if (name == "Content-Type" || name == "Accept" || name == "Authorization") {
                order.append(QString::fromLatin1(name));
            }
        }
        QCOMPARE(order.mid(0, 2), QStringList({u"Content-Type"_s, u"Accept"_s}));
    }

    // The refresh token is the only field of the body and no Authorization is sent; extra answer
    // fields such as x are ignored.
    void refreshPostsTheTokenWithoutAuthorization() {
        FakePlatformServer server;
        server.route("POST", "/auth/refresh",
                     FakeReply::json(200, R"({"accessToken":"a2","refreshToken":"r2","x":1})"));
        ApiClient client = clientFor(server);

        const TokenPair pair = test::waitFor(client.refresh(u"r1"_s));

        QCOMPARE(pair, (TokenPair{u"a2"_s, u"r2"_s}));
        const RecordedRequest& sent = server.requests().first();
        QCOMPARE(sent.body, QByteArray(R"({"refreshToken":"r1"})"));
        QCOMPARE(sent.header("Authorization"), std::nullopt);
    }

    void myProfileSendsTheBearerToken() {
        FakePlatformServer server;
        server.route("GET", "/profile/me", FakeReply::json(200, R"({"username":"sara"})"));
        ApiClient client = clientFor(server);

        // The argument becomes the bearer, and username is read from the answer's object.
        const UserProfile profile = test::waitFor(client.myProfile(u"acc"_s));

        QCOMPARE(profile.username, std::optional(u"sara"_s));
        QCOMPARE(server.requests().first().header("Authorization"),
                 std::optional(QByteArray("Bearer acc")));
    }

    // A list where an object is expected is a shape error, not an empty profile.
    void myProfileNeedsAnObject() {
        FakePlatformServer server;
        server.route("GET", "/profile/me", FakeReply::json(200, "[]"));
        ApiClient client = clientFor(server);
        QVERIFY_THROWS_EXCEPTION(AnswerShapeError, test::waitFor(client.myProfile(u"acc"_s)));
    }

    // A token answer must be an object with both tokens as strings; each row breaks this once and
    // must give AnswerShapeError.
    void tokenAnswersAreStrict_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("list") << QByteArray(R"([{"accessToken":"a","refreshToken":"r"}])");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("refresh token missing") << QByteArray(R"({"accessToken":"a"})");
        QTest::newRow("access token a number")
            << QByteArray(R"({"accessToken":1,"refreshToken":"r"})");
        QTest::newRow("refresh token null")
            << QByteArray(R"({"accessToken":"a","refreshToken":null})");
    }

    void tokenAnswersAreStrict() {
        QFETCH(QByteArray, body);
        FakePlatformServer server;
        server.route("POST", "/auth/refresh", FakeReply::json(200, body));
        ApiClient client = clientFor(server);
        QVERIFY_THROWS_EXCEPTION(AnswerShapeError, test::waitFor(client.refresh(u"r"_s)));
    }

    // Absent or empty values give no URL, and absolute http and https URLs pass unchanged. A
    // stored path is joined to the base with one slash whether or not it starts with one.
    void resolvesMediaUrls_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto text = [](const QString& s) { return std::optional<QString>(s); };
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
        QTest::newRow("empty") << text({}) << std::optional<QString>();
        QTest::newRow("https") << text(u"https://cdn.x/a.png"_s) << text(u"https://cdn.x/a.png"_s);
        QTest::newRow("http") << text(u"http://cdn.x/a.png"_s) << text(u"http://cdn.x/a.png"_s);
        QTest::newRow("stored path")
            << text(u"/uploads/a.png"_s) << text(u"https://api.test/uploads/a.png"_s);
        QTest::newRow("stored path without slash")
            << text(u"uploads/a.png"_s) << text(u"https://api.test/uploads/a.png"_s);
    }

    void resolvesMediaUrls() {
        QFETCH(std::optional<QString>, value);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(resolveMediaUrl(value, u"https://api.test"_s), expected);
    }

    void boundsDefaultToTheSpecifiedValues() {
        const ApiBounds bounds;
        QCOMPARE(bounds.request, 20000ms);
        QCOMPARE(bounds.upload, 60000ms);
    }
};

// Creates a QCoreApplication without a GUI and runs every private slot as a case, once per row of
// its _data slot.
QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"
