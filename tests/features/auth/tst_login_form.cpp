/*
 * Drives LoginFormModel against a FakePlatformServer through its password tab and its phone
 * one-time-code tab. Each test checks which requests reach the server, the error text and its
 * tick, the busy flag, and the signals that empty the password and code fields. Every test builds
 * a fresh Fixture, which connects an ApiClient to the fake server and collects each token pair the
 * form hands on into a list the test inspects. Tests run each form task to completion with waitFor
 * before they read any state. enterCodeStep sends a code request first, so later steps start with
 * the code already sent and an empty request log.
 */
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "features/auth/login_form_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The token body a successful login returns; a passing row expects exactly the pair ("a1", "r1")
// to be handed on.
const QByteArray kTokens = R"({"accessToken":"a1","refreshToken":"r1"})";
// The error the form shows when a reply is accepted but its body is not a usable token pair.
const QString kGeneric = u"مشکلی پیش آمد؛ دوباره تلاش کن"_s;

// Members are built in declaration order, so server, http and api exist before the form. The spies
// come after form, so they connect to an object that is already constructed.
struct Fixture {
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    // Every token pair the form hands on through onTokens, in order.
    QList<TokenPair> handed;
    // links() is called while the Fixture is still being built; this is sound because handed is
    // declared above form. The countdown starts at 60, as codeStepComesBackNew reads back. The
    // tests rely on it falling below 55 and reaching "go" within QTRY's default timeout, which the
    // 5ms value allows.
    LoginFormModel form{api, links(), QString(), ResendTiming{60, 5ms}};
    QSignalSpy passwordCleared{&form, &LoginFormModel::passwordCleared};
    QSignalSpy codeCleared{&form, &LoginFormModel::codeCleared};

    FormLinks links() {
        FormLinks links;
        // The callback records the pair and completes at once.
        links.onTokens = [this](TokenPair pair) -> QCoro::Task<> {
            handed.append(pair);
            co_return;
        };
        return links;
    }

    // Brings the form to the step where the code has been sent: the OTP request is answered with
    // ok, then a valid phone is sent on tab 1. The request log is cleared afterwards so tests
    // count only their own requests.
    void enterCodeStep() {
        server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        form.setTab(1);
        form.setPhone(u"+98 912 123 4567"_s);
        test::waitFor(form.sendOtpTask());
        server.clearRequests();
    }
};

}  // namespace

class LoginFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the inputs, the server's status and reply, the exact body expected on the
    // wire (empty when validation stops the request) and the error expected (empty when sign-in
    // succeeds).
    void passwordLogin_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("body");  // empty: nothing sent
        QTest::addColumn<QString>("error");    // empty: signed in

        // The e-mail is trimmed before it is sent, but the password goes as typed, with its
        // spaces.
        QTest::newRow("trimmed e-mail, exact password")
            << u"  a@b.ir "_s << u" pw "_s << 200 << kTokens
            << QByteArray(R"({"email":"a@b.ir","password":" pw "})") << QString();
        // A password of only spaces counts as filled in and is sent.
        QTest::newRow("spaces are a password")
            << u"a@b.ir"_s << u"   "_s << 200 << kTokens
            << QByteArray(R"({"email":"a@b.ir","password":"   "})") << QString();
        // An e-mail of only spaces counts as missing, so no request goes out and the fill-in
        // message is shown.
        QTest::newRow("no e-mail") << u"  "_s << u"pw"_s << 200 << kTokens << QByteArray()
                                   << u"ایمیل و رمز عبور را وارد کن"_s;
        QTest::newRow("no password") << u"a@b.ir"_s << QString() << 200 << kTokens << QByteArray()
                                     << u"ایمیل و رمز عبور را وارد کن"_s;
        // On a refused reply, the server's message field becomes the form's error.
        QTest::newRow("refused") << u"a@b.ir"_s << u"pw"_s << 401
                                 << QByteArray(R"({"message":"رمز اشتباه است"})")
                                 << QByteArray(R"({"email":"a@b.ir","password":"pw"})")
                                 << u"رمز اشتباه است"_s;
        // A 200 whose body is an array rather than a token object gives the generic error.
        QTest::newRow("wrong answer")
            << u"a@b.ir"_s << u"pw"_s << 200 << QByteArray("[]")
            << QByteArray(R"({"email":"a@b.ir","password":"pw"})") << kGeneric;
        // An empty access token is rejected like a malformed reply, so nothing is handed on.
        QTest::newRow("empty access token")
            << u"a@b.ir"_s << u"pw"_s << 200
            << QByteArray(R"({"accessToken":"","refreshToken":"r1"})")
            << QByteArray(R"({"email":"a@b.ir","password":"pw"})") << kGeneric;
    }

    void passwordLogin() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        Fixture f;
        // The route is installed before the form is touched, so the first request already finds
        // its reply.
        f.server.route("POST", "/auth/login", FakeReply::json(status, answer));
        f.form.setEmail(email);
        f.form.setPassword(password);
        test::waitFor(f.form.loginPasswordTask());

        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        // The server must see either nothing or exactly one POST whose JSON body matches byte for
        // byte, key order included.
        QCOMPARE(f.server.requestLines(), body.isEmpty()
                                              ? QList<QByteArray>()
                                              : QList<QByteArray>{"POST /auth/login " + body});
        QCOMPARE(f.form.error(), error);
        // errorTick counts raised errors, so one failing submit gives 1 and a success leaves it at
        // 0.
        QCOMPARE(f.form.errorTick(), error.isEmpty() ? 0 : 1);
        QVERIFY(!f.form.busy());
        // The form keeps the e-mail as typed; trimming applies only to what is sent.
        QCOMPARE(f.form.email(), email);
        if (error.isEmpty()) {
            QCOMPARE(f.handed, (QList<TokenPair>{{u"a1"_s, u"r1"_s}}));
        } else {
            QVERIFY(f.handed.isEmpty());
        }
        // Only a failed request empties the password; a missing field keeps both.
        const bool emptied = !error.isEmpty() && !body.isEmpty();
        // For example, "refused" has both an error and a body and so gives 1, while "no password"
        // has an empty body and gives 0.
        QCOMPARE(f.passwordCleared.size(), emptied ? 1 : 0);
    }

    void secondSubmitWhileBusySendsNothing() {
        Fixture f;
        FakeReply slow = FakeReply::json(200, kTokens);
        slow.delay = 100ms;
        f.server.route("POST", "/auth/login", slow);
        f.form.setEmail(u"a@b.ir"_s);
        f.form.setPassword(u"pw"_s);
        // The first task is held rather than awaited, so its request stays in flight for the 100ms
        // delay.
        auto first = f.form.loginPasswordTask();
        // busy is already set when loginPasswordTask returns, before the reply arrives.
        QVERIFY(f.form.busy());
        // The second submit runs to completion while the first is pending and sends nothing.
        test::waitFor(f.form.loginPasswordTask());
        QCOMPARE(f.passwordCleared.size(), 1);  // the refused one empties the field too
        // Once the first finishes, only its one request went out and only its pair was handed on.
        test::waitFor(std::move(first));
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.handed.size(), 1);
    }

    void codeSignIn() {
        Fixture f;
        f.server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        f.form.setTab(1);
        // Persian digits mixed with letters are rejected before any request is made.
        f.form.setPhone(u"۰۹۱۲abc"_s);
        test::waitFor(f.form.sendOtpTask());
        QCOMPARE(f.form.error(),
                 u"شماره‌ی موبایل را مثل 09121234567 وارد کن"_s);
        QVERIFY(f.server.requests().isEmpty());

        // The +98 prefix and the spaces are normalised to 09121234567 in the request body.
        f.form.setPhone(u"+98 912 123 4567"_s);
        test::waitFor(f.form.sendOtpTask());
        QCOMPARE(f.server.requestLines(),
                 QList<QByteArray>{R"(POST /auth/otp/request {"phone":"09121234567"})"});
        QVERIFY(f.form.codeSent());
        QVERIFY(f.form.error().isEmpty());
        // The prompt shows the normalised number, written in Persian digits.
        QCOMPARE(f.form.codeLine(), u"کد ۵ رقمی که به ۰۹۱۲۱۲۳۴۵۶۷ پیامک شد را وارد کن"_s);
        QVERIFY(f.form.countdown() != nullptr);
        f.server.clearRequests();

        // Four digits are too few. No request is made, and the cells are not emptied, unlike after
        // a refused code.
        f.form.setCode(u"1234"_s);
        test::waitFor(f.form.verifyOtpTask());
        QCOMPARE(f.form.error(), u"کد ۵ رقمی را کامل وارد کن"_s);
        QCOMPARE(f.codeCleared.size(), 0);
        QVERIFY(f.server.requests().isEmpty());

        f.server.route("POST", "/auth/otp/verify",
                       FakeReply::json(400, R"({"message":"کد نادرست است"})"));
        f.form.setCode(u"12345"_s);
        test::waitFor(f.form.verifyOtpTask());
        QCOMPARE(
            f.server.requestLines(),
            QList<QByteArray>{R"(POST /auth/otp/verify {"phone":"09121234567","code":"12345"})"});
        QCOMPARE(f.form.error(), u"کد نادرست است"_s);
        // A refused code empties the cells once, and codeSent stays true, so the user remains on
        // the code step.
        QCOMPARE(f.codeCleared.size(), 1);
        QVERIFY(f.form.codeSent());

        // The emptied cells send nothing: the code went with them.
        f.server.clearRequests();
        // The stored code went with the emptied cells, so verify stops locally without a request.
        test::waitFor(f.form.verifyOtpTask());
        QVERIFY(f.server.requests().isEmpty());

        // The success path: a fresh five-digit code hands exactly one token pair on.
        f.server.route("POST", "/auth/otp/verify", FakeReply::json(200, kTokens));
        f.form.setCode(u"54321"_s);
        test::waitFor(f.form.verifyOtpTask());
        QCOMPARE(f.handed.size(), 1);
    }

    // Leaving the code step and coming back shows new cells and a new countdown; the code that
    // was typed before is not sent from the empty cells.
    void codeStepComesBackNew() {
        Fixture f;
        f.enterCodeStep();
        // Held as a QPointer so the test can see the old countdown deleted once the step is left.
        QPointer<ResendCountdown> first = f.form.countdown();
        // Lets the count move off 60 first, so a later 60 can only come from a new countdown.
        QTRY_VERIFY(first->secondsLeft() < 55);
        f.form.setCode(u"12345"_s);
        f.form.setError(u"x"_s);

        // Leaving the phone tab clears the error and drops the countdown.
        f.form.setTab(0);
        QVERIFY(f.form.error().isEmpty());
        QCOMPARE(f.form.countdown(), nullptr);
        // Coming back keeps codeSent and creates a fresh countdown at 60.
        f.form.setTab(1);
        QVERIFY(f.form.codeSent());
        QVERIFY(f.form.countdown() != nullptr);
        QCOMPARE(f.form.countdown()->secondsLeft(), 60);
        // The old countdown is deleted, not necessarily at once, hence the QTRY.
        QTRY_VERIFY(first.isNull());

        // The 12345 typed earlier went with the old cells, so verify fails locally with the
        // incomplete-code error.
        test::waitFor(f.form.verifyOtpTask());
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.form.error(), u"کد ۵ رقمی را کامل وارد کن"_s);

        // changeNumber returns to phone entry. It keeps the phone as the user typed it, not
        // normalised, and drops the countdown.
        f.form.changeNumber();
        QVERIFY(!f.form.codeSent());
        QVERIFY(f.form.error().isEmpty());
        QCOMPARE(f.form.phone(), u"+98 912 123 4567"_s);
        QCOMPARE(f.form.countdown(), nullptr);
    }

    // A new code empties the cells and the code that would be sent.
    void resendSendsTheCodeAgain() {
        Fixture f;
        f.enterCodeStep();
        ResendCountdown* countdown = f.form.countdown();
        f.form.setCode(u"12345"_s);
        // Resend is possible only once the countdown reaches phase "go".
        QTRY_COMPARE(countdown->phase(), u"go"_s);
        // Resend sends one code request and restarts the wait near 60, so secondsLeft is checked
        // to be above 50.
        countdown->resend();
        QTRY_COMPARE(countdown->phase(), u"wait"_s);
        QVERIFY(countdown->secondsLeft() > 50);
        // The log was cleared in enterCodeStep, so this single request is the resend.
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.codeCleared.size(), 1);
        // The cleared code is not sent; verify stops locally.
        test::waitFor(f.form.verifyOtpTask());
        QCOMPARE(f.form.error(), u"کد ۵ رقمی را کامل وارد کن"_s);
        QCOMPARE(f.server.requests().size(), 1);
    }

    void resendFailureIsSilent() {
        Fixture f;
        f.enterCodeStep();
        ResendCountdown* countdown = f.form.countdown();
        QTRY_COMPARE(countdown->phase(), u"go"_s);
        // The resend now gets a 500.
        f.server.route("POST", "/auth/otp/request", FakeReply::json(500, "{}"));
        countdown->resend();
        QTRY_COMPARE(f.server.requests().size(), 1);
        // The failed resend returns the countdown to "go" and leaves the form's error empty.
        QTRY_COMPARE(countdown->phase(), u"go"_s);
        QVERIFY(f.form.error().isEmpty());
        // The resend uses the same normalised phone as the first request.
        QCOMPARE(f.server.requests().first().body, R"({"phone":"09121234567"})");
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(LoginFormTest)
#include "tst_login_form.moc"
