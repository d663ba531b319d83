#include <QTest>

#include <platform_session.h>

#include "core/records/score_records.h"
#include "core/session/authorised_call.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

namespace {

const QString kSessionEnded = u"نشست تو تمام شده؛ دوباره وارد شو"_s;

// Signed in with a1/r1.
struct Fixture : PlatformSession {
    Fixture() { signIn(); }

    QList<QByteArray> sent() const {
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            lines.append(request.path() + ' ' + request.header("Authorization").value_or("none"));
        }
        return lines;
    }
};

QCoro::Task<QString> walletOutcome(SignIn signIn) {
    try {
        auto reading = authorised(std::move(signIn), &ApiClient::myWallet);
        const WalletData wallet = co_await std::move(reading);
        co_return QString::number(wallet.balance);
    } catch (const ApiException& failure) {
        co_return failure.message();
    }
}

}  // namespace

class AuthorisedCallTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A request of a sign-in that has ended fails at once and sends nothing, whoever holds the
    // session now.
    void anEndedSignInSendsNothing_data() {
        QTest::addColumn<bool>("anotherSignsIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("another account signed in") << true;
    }

    void anEndedSignInSendsNothing() {
        QFETCH(bool, anotherSignsIn);
        Fixture f;
        const SignIn first = f.session.currentSignIn();
        test::waitFor(f.session.signOut());
        if (anotherSignsIn) {
            test::waitFor(f.session.setTokens(TokenPair{u"b1"_s, u"s1"_s}, false));
        }
        QCOMPARE(test::waitFor(walletOutcome(first)), kSessionEnded);
        QCOMPARE(test::waitFor(walletOutcome(SignIn())), kSessionEnded);
        QVERIFY(f.server.requests().isEmpty());
    }

    // A request refused with a token that another request has meanwhile renewed is sent again
    // with the new token, without a second renewal.
    void oneRenewalServesEveryRequestOfTheOldToken() {
        Fixture f;
        int refused = 0;
        f.server.setHandler([&refused](const RecordedRequest& request) {
            if (request.path() == "/auth/refresh") {
                return FakeReply::json(200, R"({"accessToken":"a2","refreshToken":"r2"})");
            }
            if (request.header("Authorization") == "Bearer a1") {
                FakeReply expired = FakeReply::json(401, R"({"message":"expired"})");
                // The second refusal arrives only once the first request was renewed.
                expired.held = ++refused == 2;
                return expired;
            }
            return FakeReply::json(200, R"({"balance":7})");
        });
        auto first = walletOutcome(f.session.currentSignIn());
        auto second = walletOutcome(f.session.currentSignIn());
        QTRY_VERIFY(f.sent().contains("/wallet/me Bearer a2"));
        f.server.release();
        QCOMPARE(test::waitFor(std::move(first)), u"7"_s);
        QCOMPARE(test::waitFor(std::move(second)), u"7"_s);
        QCOMPARE(f.requestsTo("/auth/refresh"), 1);
        QCOMPARE(f.sent().count("/wallet/me Bearer a2"), 2);
    }

    // A renewal still running at sign-out belongs to the account that signed out: the next
    // account's refused request renews that account's own tokens and is sent again with them.
    void aNewSignInRenewsItsOwnTokens() {
        Fixture f;
        f.server.setHandler([](const RecordedRequest& request) {
            if (request.path() == "/auth/refresh") {
                const bool first = request.body.contains("\"r1\"");
                FakeReply renewed =
                    FakeReply::json(200, first ? R"({"accessToken":"a2","refreshToken":"r2"})"
                                               : R"({"accessToken":"b2","refreshToken":"s2"})");
                renewed.held = first;
                return renewed;
            }
            if (request.path() == "/profile/me") {
                return FakeReply::json(200, "{}");
            }
            if (request.header("Authorization") == "Bearer b2") {
                return FakeReply::json(200, R"({"balance":7})");
            }
            return FakeReply::json(401, R"({"message":"expired"})");
        });
        auto first = walletOutcome(f.session.currentSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(f.requestsTo("/auth/refresh"), 1, 30000);
        test::waitFor(f.session.signOut());
        test::waitFor(f.session.setTokens(TokenPair{u"b1"_s, u"s1"_s}, false));

        auto second = walletOutcome(f.session.currentSignIn());
        QTRY_COMPARE_WITH_TIMEOUT(f.requestsTo("/auth/refresh"), 2, 30000);
        QCOMPARE(test::waitFor(std::move(second)), u"7"_s);
        QCOMPARE(f.server.requests().last().header("Authorization"),
                 std::optional(QByteArray("Bearer b2")));

        // The first account's renewal answers at last and changes nothing of the second's.
        f.server.release();
        QCOMPARE(test::waitFor(std::move(first)), u"expired"_s);
        QCOMPARE(f.session.tokens(), std::optional(TokenPair{u"b2"_s, u"s2"_s}));
        QCOMPARE(f.secrets.entries.value(u"launcher.refreshToken"_s), u"s2"_s);
    }
};

QTEST_GUILESS_MAIN(AuthorisedCallTest)
#include "tst_authorised_call.moc"
