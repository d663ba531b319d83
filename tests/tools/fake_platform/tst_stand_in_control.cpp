#include <QTest>

#include <platform.h>
#include <stand_in_control.h>

#include <nlohmann/json.hpp>

using namespace korvane;
using namespace korvane::fake;
using namespace Qt::StringLiterals;

namespace {

// The bearer header is added only when a token is given, so an empty token makes an
// unauthenticated request.
RecordedRequest request(const QByteArray& method, const QByteArray& target,
                        const QByteArray& token = {}, const QByteArray& body = {}) {
    RecordedRequest made{.method = method, .target = target, .headers = {}, .body = body};
    if (!token.isEmpty()) {
        made.headers.append({"Authorization", "Bearer " + token});
    }
    return made;
}

// The switched stand-in as the launcher meets it: control requests and platform requests
// through one entry.
struct StandIn {
    // The two addresses are only handed to Platform; these tests open no connection to them.
    Platform platform{u"http://127.0.0.1:1"_s, u"http://127.0.0.1:2"_s};
    StandInControl control{platform};
    int platformCalls = 0;

    FakeReply send(const RecordedRequest& sent) {
        // The callback runs only when the control layer decides to forward the request, so
        // platformCalls counts exactly the forwarded requests.
        return control.answer(sent, [&] {
            ++platformCalls;
            return platform.handle(sent);
        });
    }

    // Signs in with the fixed demo credentials through the same entry and returns the parsed token
    // pair.
    nlohmann::json signIn() {
        const FakeReply reply =
            send(request("POST", "/auth/login", {},
                         "{\"email\": \"demo@korvane.gg\", \"password\": \"korvane-demo\"}"));
        return nlohmann::json::parse(reply.body.toStdString());
    }

    // The counts body is one line per operation, made of the operation, a tab, then the fields.
    // This returns the fields, for example "3\t1\t0\t0\t0", or an empty array when the operation
    // has no line.
    QByteArray countsLine(const QByteArray& operation) {
        for (const QByteArray& line : send(request("GET", "/stand-in/counts")).body.split('\n')) {
            if (line.startsWith(operation + '\t')) {
                return line.mid(operation.size() + 1);
            }
        }
        return {};
    }
};

}  // namespace

class StandInControlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchedFailuresReplaceTheAnswer_data() {
        QTest::addColumn<QByteArray>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stalled");
        QTest::addColumn<QByteArray>("counts");  // requests, 401, 503, stalled, wrong shape
        // "off" forwards the request, so only the request field is 1. "stall" answers with
        // neverAnswer, so the status column of 0 is never compared.
        QTest::newRow("off") << "off"_ba << 200 << false << "1\t0\t0\t0\t0"_ba;
        QTest::newRow("unavailable") << "unavailable"_ba << 503 << false << "1\t0\t1\t0\t0"_ba;
        QTest::newRow("stall") << "stall"_ba << 0 << true << "1\t0\t0\t1\t0"_ba;
        QTest::newRow("wrong shape") << "wrong-shape"_ba << 200 << false << "1\t0\t0\t0\t1"_ba;
    }

    // A failed request never reaches the platform, so it changes nothing there.
    void switchedFailuresReplaceTheAnswer() {
        QFETCH(QByteArray, failure);
        QFETCH(int, status);
        QFETCH(bool, stalled);
        QFETCH(QByteArray, counts);
        StandIn standIn;
        // The sign-in happens before the failure is switched on, so the login itself is never
        // affected.
        const QByteArray token = standIn.signIn()["accessToken"].get<std::string>().c_str();
        QCOMPARE(standIn.send(request("POST", "/stand-in/failures/" + failure)).status, 200);
        const int callsBefore = standIn.platformCalls;

        const FakeReply reply = standIn.send(request("POST", "/streak/check-in", token));

        QCOMPARE(reply.fault == FakeReply::Fault::neverAnswer, stalled);
        if (!stalled) {
            QCOMPARE(reply.status, status);
        }
        // Only the "off" row reaches the platform, with exactly one forwarded call.
        QCOMPARE(standIn.platformCalls - callsBefore, failure == "off" ? 1 : 0);
        if (failure == "wrong-shape") {
            QVERIFY(nlohmann::json::parse(reply.body.toStdString()).is_array());
        }
        // The launcher's error lines show the platform's message: it is Persian like the rest.
        if (failure == "unavailable") {
            const nlohmann::json body = nlohmann::json::parse(reply.body.toStdString());
            QCOMPARE(QString::fromStdString(body["message"].get<std::string>()),
                     u"سرویس موقتاً در دسترس نیست؛ کمی بعد دوباره تلاش کن."_s);
        }
        // Each row counts the one check-in as a request, plus one in the column of the failure it
        // met.
        QCOMPARE(standIn.countsLine("POST /streak/check-in"), counts);

        // Switching back to off makes the next check-in reach the platform and succeed, because
        // the failed request changed nothing there.
        QCOMPARE(standIn.send(request("POST", "/stand-in/failures/off")).status, 200);
        QCOMPARE(standIn.send(request("POST", "/streak/check-in", token)).status, 200);
    }

    // The launcher's way back from an expired token: 401, refresh, the request again.
    void expiredTokensAreRefusedUntilRefreshed() {
        StandIn standIn;
        const nlohmann::json pair = standIn.signIn();
        const QByteArray access = pair["accessToken"].get<std::string>().c_str();
        const QByteArray refresh = pair["refreshToken"].get<std::string>().c_str();
        QCOMPARE(standIn.send(request("GET", "/wallet/me", access)).status, 200);

        QCOMPARE(standIn.send(request("POST", "/stand-in/expire-tokens")).status, 200);
        // The same token that worked a moment ago is now refused, and this 401 shows in the second
        // field of the wallet's counts line.
        QCOMPARE(standIn.send(request("GET", "/wallet/me", access)).status, 401);

        const FakeReply refreshed = standIn.send(
            request("POST", "/auth/refresh", {}, "{\"refreshToken\": \"" + refresh + "\"}"));
        QCOMPARE(refreshed.status, 200);
        const QByteArray fresh = nlohmann::json::parse(refreshed.body.toStdString())["accessToken"]
                                     .get<std::string>()
                                     .c_str();
        QCOMPARE(standIn.send(request("GET", "/wallet/me", fresh)).status, 200);
        // Three wallet requests were made, one refused with 401; the single refresh request was
        // answered normally.
        QCOMPARE(standIn.countsLine("GET /wallet/me"), "3\t1\t0\t0\t0"_ba);
        QCOMPARE(standIn.countsLine("POST /auth/refresh"), "1\t0\t0\t0\t0"_ba);
    }

    // A run longer than a day repeats the check-in and the claims.
    void aNewDayOpensTheCheckInAndTheClaimsAgain() {
        StandIn standIn;
        const QByteArray token = standIn.signIn()["accessToken"].get<std::string>().c_str();
        const auto checkedIn = [&] {
            const FakeReply reply = standIn.send(request("POST", "/streak/check-in", token));
            return nlohmann::json::parse(reply.body.toStdString())["justCheckedIn"].get<bool>();
        };
        const auto claim = [&] {
            return standIn.send(request("POST", "/missions/daily_login/claim", token)).status;
        };
        // The first check-in reports true and opens the claim. A second check-in reports false,
        // and a repeated claim gets 409.
        QVERIFY(checkedIn());
        QCOMPARE(claim(), 200);
        QVERIFY(!checkedIn());
        QCOMPARE(claim(), 409);

        // After a new day, a claim before checking in gets 400; checking in opens it again.
        QCOMPARE(standIn.send(request("POST", "/stand-in/new-day")).status, 200);
        QCOMPARE(claim(), 400);
        QVERIFY(checkedIn());
        QCOMPARE(claim(), 200);
    }

    // Operations are counted by route, not by the values in their paths.
    void requestsAreCountedByRoute() {
        StandIn standIn;
        const QByteArray token = standIn.signIn()["accessToken"].get<std::string>().c_str();
        standIn.send(request("POST", "/missions/play_30/claim", token));
        standIn.send(request("POST", "/missions/daily_login/claim", token));
        standIn.send(request("GET", "/no/such/path"));
        QCOMPARE(standIn.countsLine("POST /missions/:key/claim"), "2\t0\t0\t0\t0"_ba);
        QCOMPARE(standIn.countsLine("GET /no/such/path"), "1\t0\t0\t0\t0"_ba);
        QCOMPARE(standIn.countsLine("all"), "4\t0\t0\t0\t0"_ba);
    }
};

// No windows are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(StandInControlTest)
#include "tst_stand_in_control.moc"
