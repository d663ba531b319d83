/*
 * Tests RegisterFormModel against a fake platform server: the phone path (ask for a code, then
 * register with it), the e-mail path and the form's links. The fixture wires the form to a real
 * ApiClient on a QNetworkAccessManager aimed at the fake server, and records what the form hands
 * back through FormLinks: token pairs, Steam starts and login requests. A QSignalSpy counts
 * codeCleared. Most tests set fields, await one of the form's task methods with waitFor, then
 * compare the recorded request lines, the error text and errorTick. enterCodeStep brings the form
 * to the code step and clears the recorded requests, so later checks see only what follows.
 */
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "features/auth/register/register_form_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Successful registration answer; the tests expect it handed on as the pair {a1, r1}.
const QByteArray kTokens = R"({"accessToken":"a1","refreshToken":"r1"})";
// Expected error texts, compared verbatim, so wording changes in the form must be mirrored here;
// kGeneric is the fallback when an answer cannot be read.
const QString kGeneric = u"مشکلی پیش آمد؛ دوباره تلاش کن"_s;
const QString kBadUsername = u"نام کاربری باید ۳ تا ۳۰ حرف انگلیسی، عدد یا _ باشد"_s;
const QString kBadPhone = u"شماره‌ی موبایل را مثل 09121234567 وارد کن"_s;
const QString kBadCode = u"کد ۵ رقمی را کامل وارد کن"_s;
const QString kBadEmail = u"ایمیل را درست وارد کن"_s;
const QString kShortPassword = u"رمز عبور دست‌کم ۸ نویسه باشد"_s;

// Members are built in declaration order: the counters exist before form is built with links(),
// and the spy is built after the form it watches.
struct Fixture {
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    QList<TokenPair> handed;
    int steamStarts = 0;
    int loginShown = 0;
    // The resend countdown starts at 60 seconds, as leavingTheCodeStep checks after a new code
    // request.
    RegisterFormModel form{api, links(), ResendTiming{60, 5ms}};
    QSignalSpy codeCleared{&form, &RegisterFormModel::codeCleared};

    FormLinks links() {
        FormLinks links;
        // Records the pair and completes at once, so a registration task ends as soon as its
        // tokens are handed on.
        links.onTokens = [this](TokenPair pair) -> QCoro::Task<> {
            handed.append(pair);
            co_return;
        };
        links.onSteam = [this] { ++steamStarts; };
        links.onLogin = [this] { ++loginShown; };
        return links;
    }

    // The name has spaces around it and the number uses Persian digits with +98, so every phone
    // test also covers the form's trimming and number normalisation.
    void enterCodeStep(const QString& referral) {
        server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        form.setUsername(u" gamer_ali "_s);
        form.setPhone(u"+۹۸ ۹۱۲ ۱۲۳ ۴۵۶۷"_s);
        form.setReferral(referral);
        test::waitFor(form.sendOtpTask());
        QVERIFY(form.codeSent());
        // Later checks then see only requests made after the code step was reached.
        server.clearRequests();
    }
};

}  // namespace

class RegisterFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The user name is checked before the number, both before anything is sent.
    void codeRequest_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("error");  // empty: the code was requested

        // Both fields are wrong but only the username message appears, which pins the order of the
        // checks.
        QTest::newRow("bad name and bad number") << u"ab"_s << u"123"_s << kBadUsername;
        QTest::newRow("bad name") << u"gamer-ali"_s << u"09121234567"_s << kBadUsername;
        QTest::newRow("bad number") << u"gamer_ali"_s << u"0912123456"_s << kBadPhone;
        // A number without the leading zero is still accepted and sent as 09121234567.
        QTest::newRow("name with spaces around")
            << u"  gamer_ali "_s << u"9121234567"_s << QString();
    }

    void codeRequest() {
        QFETCH(QString, username);
        QFETCH(QString, phone);
        QFETCH(QString, error);
        Fixture f;
        f.server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        f.form.setUsername(username);
        f.form.setPhone(phone);
        test::waitFor(f.form.sendOtpTask());

        QCOMPARE(f.form.error(), error);
        // errorTick counts errors shown, so it stays 0 when the request goes through.
        QCOMPARE(f.form.errorTick(), error.isEmpty() ? 0 : 1);
        QCOMPARE(f.form.codeSent(), error.isEmpty());
        QCOMPARE(f.server.requestLines(),
                 error.isEmpty()
                     ? QList<QByteArray>{R"(POST /auth/otp/request {"phone":"09121234567"})"}
                     : QList<QByteArray>());
        // A countdown exists only once a code has been sent.
        QCOMPARE(f.form.countdown() != nullptr, error.isEmpty());
    }

    // A refused code request shows the server's message, stays on the details step and clears
    // busy.
    void failedCodeRequestStaysOnDetails() {
        Fixture f;
        f.server.route("POST", "/auth/otp/request",
                       FakeReply::json(400, R"({"message":"کمی صبر کن"})"));
        f.form.setUsername(u"gamer_ali"_s);
        f.form.setPhone(u"09121234567"_s);
        test::waitFor(f.form.sendOtpTask());
        QCOMPARE(f.form.error(), u"کمی صبر کن"_s);
        QVERIFY(!f.form.codeSent());
        QVERIFY(!f.form.busy());
    }

    // The referral code goes without its spaces and is left out when empty; the keys keep
    // their order and the source is always added.
    void phoneRegistration_data() {
        QTest::addColumn<QString>("referral");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("with referral")
            << u"  R1 "_s
            << QByteArray(R"({"username":"gamer_ali","phone":"09121234567","otpCode":"12345",)"
                          R"("referralCode":"R1","source":{"utmSource":"desktop_launcher"}})");
        QTest::newRow("blank referral")
            << u"   "_s
            << QByteArray(R"({"username":"gamer_ali","phone":"09121234567","otpCode":"12345",)"
                          R"("source":{"utmSource":"desktop_launcher"}})");
    }

    void phoneRegistration() {
        QFETCH(QString, referral);
        QFETCH(QByteArray, body);
        Fixture f;
        f.enterCodeStep(referral);
        QCOMPARE(f.form.codeLine(), u"کد ۵ رقمی که به ۰۹۱۲۱۲۳۴۵۶۷ پیامک شد را وارد کن"_s);
        f.server.route("POST", "/auth/register", FakeReply::json(201, kTokens));
        f.form.setCode(u"12345"_s);
        test::waitFor(f.form.registerPhoneTask());
        QCOMPARE(f.server.requestLines(), QList<QByteArray>{"POST /auth/register " + body});
        // The tokens from the 201 answer reach the screen through onTokens exactly once.
        QCOMPARE(f.handed, (QList<TokenPair>{{u"a1"_s, u"r1"_s}}));
        QVERIFY(f.form.error().isEmpty());
    }

    void failedPhoneRegistrationEmptiesTheCells_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("refused") << 400 << QByteArray(R"({"message":"کد نادرست است"})")
                                 << u"کد نادرست است"_s;
        // A 200 whose body is a JSON array instead of a token object still counts as a failure and
        // shows kGeneric.
        QTest::newRow("answer of the wrong shape") << 200 << QByteArray("[]") << kGeneric;
    }

    void failedPhoneRegistrationEmptiesTheCells() {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, error);
        Fixture f;
        f.enterCodeStep(QString());
        f.server.route("POST", "/auth/register", FakeReply::json(status, answer));
        f.form.setCode(u"12345"_s);
        test::waitFor(f.form.registerPhoneTask());
        QCOMPARE(f.form.error(), error);
        QCOMPARE(f.form.errorTick(), 1);
        // A failed registration empties the code cells once but keeps the form on the code step.
        QCOMPARE(f.codeCleared.size(), 1);
        QVERIFY(f.form.codeSent());
        QVERIFY(f.handed.isEmpty());

        // The emptied cells hold no code to send again.
        f.server.clearRequests();
        // Submitting again without typing a code fails locally with kBadCode, because the cleared
        // cells left no code to send.
        test::waitFor(f.form.registerPhoneTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());
    }

    // A four-digit code fails locally, and the cells are kept so the user can finish typing.
    void incompleteCodeKeepsTheCells() {
        Fixture f;
        f.enterCodeStep(QString());
        f.form.setCode(u"1234"_s);
        test::waitFor(f.form.registerPhoneTask());
        QCOMPARE(f.form.error(), kBadCode);
        QCOMPARE(f.codeCleared.size(), 0);
        QVERIFY(f.server.requests().isEmpty());
    }

    // A tap on either tab, or the edit link, leaves the code step: the texts stay, the code
    // must be requested anew and the cells typed before are gone.
    void leavingTheCodeStep_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("e-mail tab and back") << u"tabs"_s;
        QTest::newRow("mobile tab tapped again") << u"same tab"_s;
        QTest::newRow("edit again") << u"edit"_s;
    }

    void leavingTheCodeStep() {
        QFETCH(QString, how);
        Fixture f;
        f.enterCodeStep(u"R1"_s);
        // Held as a QPointer so the old countdown's deletion can be seen; it may be deleted later,
        // hence QTRY below.
        QPointer<ResendCountdown> countdown = f.form.countdown();
        f.form.setCode(u"12345"_s);
        // An error is planted so the check below shows that leaving the step clears it.
        f.form.setError(u"x"_s);
        if (how == u"tabs"_s) {
            f.form.setTab(1);
            QCOMPARE(f.form.tab(), 1);
            // The referral is shared by both tabs and survives the switch.
            QCOMPARE(f.form.referral(), u"R1"_s);
            f.form.setTab(0);
        } else if (how == u"same tab"_s) {
            // Tapping the tab already shown still leaves the code step.
            f.form.setTab(0);
        } else {
            f.form.editAgain();
        }
        QCOMPARE(f.form.tab(), 0);
        QVERIFY(!f.form.codeSent());
        QVERIFY(f.form.error().isEmpty());
        QCOMPARE(f.form.countdown(), nullptr);
        QTRY_VERIFY(countdown.isNull());
        // The raw texts are kept untrimmed; normalisation happens only when a request is built.
        QCOMPARE(f.form.username(), u" gamer_ali "_s);
        QCOMPARE(f.form.phone(), u"+۹۸ ۹۱۲ ۱۲۳ ۴۵۶۷"_s);
        QCOMPARE(f.form.referral(), u"R1"_s);

        // Back in the code step with new cells: the earlier code is not sent.
        test::waitFor(f.form.sendOtpTask());
        QVERIFY(f.form.codeSent());
        // The new code request starts a fresh countdown from 60.
        QCOMPARE(f.form.countdown()->secondsLeft(), 60);
        f.server.clearRequests();
        test::waitFor(f.form.registerPhoneTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());
    }

    void resendAsksForTheSameNumberAndEmptiesTheCode() {
        Fixture f;
        f.enterCodeStep(QString());
        f.form.setCode(u"12345"_s);
        // Waits until the countdown allows a resend, then checks that resending goes back to
        // waiting and asks for the same normalised number.
        QTRY_COMPARE(f.form.countdown()->phase(), u"go"_s);
        f.form.countdown()->resend();
        QTRY_COMPARE(f.form.countdown()->phase(), u"wait"_s);
        QCOMPARE(f.server.requestLines(),
                 QList<QByteArray>{R"(POST /auth/otp/request {"phone":"09121234567"})"});
        QVERIFY(!f.form.busy());
        // A new code empties the cells and the code that would be sent.
        QCOMPARE(f.codeCleared.size(), 1);
        f.server.clearRequests();
        test::waitFor(f.form.registerPhoneTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());
    }

    // E-mail first, then the user name, then the password; the password is neither trimmed
    // nor emptied.
    void emailRegistration_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("referral");
        QTest::addColumn<QByteArray>("body");  // empty: nothing sent
        QTest::addColumn<QString>("error");

        // All three fields are wrong but only the e-mail message appears, which pins the order
        // e-mail, name, password.
        QTest::newRow("all three wrong")
            << u"a@b"_s << u"ab"_s << u"short"_s << QString() << QByteArray() << kBadEmail;
        QTest::newRow("name and password wrong")
            << u"a@b.c"_s << u"ab"_s << u"short"_s << QString() << QByteArray() << kBadUsername;
        // Seven characters are refused; the next row shows that eight, including a space, are
        // accepted and sent untrimmed.
        QTest::newRow("seven characters") << u"a@b.c"_s << u"gamer_ali"_s << u"1234567"_s
                                          << QString() << QByteArray() << kShortPassword;
        QTest::newRow("eight with a space, trimmed e-mail and name, referral")
            << u"  a@b.c "_s << u" gamer_ali "_s << u"1234 678"_s << u" R1 "_s
            << QByteArray(R"({"email":"a@b.c","username":"gamer_ali","password":"1234 678",)"
                          R"("referralCode":"R1","source":{"utmSource":"desktop_launcher"}})")
            << QString();
        QTest::newRow("no referral")
            << u"a@b.c"_s << u"gamer_ali"_s << u" pass word "_s << QString()
            << QByteArray(R"({"email":"a@b.c","username":"gamer_ali","password":" pass word ",)"
                          R"("source":{"utmSource":"desktop_launcher"}})")
            << QString();
    }

    void emailRegistration() {
        QFETCH(QString, email);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, referral);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        Fixture f;
        f.server.route("POST", "/auth/register/email", FakeReply::json(201, kTokens));
        f.form.setTab(1);
        f.form.setEmail(email);
        f.form.setEmailUsername(username);
        f.form.setPassword(password);
        f.form.setReferral(referral);
        test::waitFor(f.form.registerEmailTask());

        QCOMPARE(f.server.requestLines(),
                 body.isEmpty() ? QList<QByteArray>()
                                : QList<QByteArray>{"POST /auth/register/email " + body});
        QCOMPARE(f.form.error(), error);
        // Tokens are handed on only when no error was shown.
        QCOMPARE(f.handed.size(), error.isEmpty() ? 1 : 0);
    }

    // A refused e-mail registration keeps every field: the same password goes again.
    void failedEmailRegistrationKeepsEverything() {
        Fixture f;
        f.server.route("POST", "/auth/register/email",
                       FakeReply::json(409, R"({"message":"این ایمیل قبلاً ثبت شده"})"));
        f.form.setTab(1);
        f.form.setEmail(u"a@b.c"_s);
        f.form.setEmailUsername(u"gamer_ali"_s);
        f.form.setPassword(u"12345678"_s);
        f.form.setReferral(u"R1"_s);
        test::waitFor(f.form.registerEmailTask());
        QCOMPARE(f.form.error(), u"این ایمیل قبلاً ثبت شده"_s);
        QCOMPARE(f.form.email(), u"a@b.c"_s);
        QCOMPARE(f.form.emailUsername(), u"gamer_ali"_s);
        QCOMPARE(f.form.referral(), u"R1"_s);
        QCOMPARE(f.codeCleared.size(), 0);

        // The second attempt sends a body identical to the first, and errorTick reaches 2 because
        // both were refused.
        test::waitFor(f.form.registerEmailTask());
        QCOMPARE(f.server.requests().size(), 2);
        QCOMPARE(f.server.requests().at(1).body, f.server.requests().at(0).body);
        QCOMPARE(f.form.errorTick(), 2);
    }

    void secondSubmitWhileBusySendsNothing() {
        Fixture f;
        // The 100 ms delay keeps the first task pending while the second call is made.
        FakeReply slow = FakeReply::json(201, kTokens);
        slow.delay = 100ms;
        f.server.route("POST", "/auth/register/email", slow);
        f.form.setEmail(u"a@b.c"_s);
        f.form.setEmailUsername(u"gamer_ali"_s);
        f.form.setPassword(u"12345678"_s);
        auto first = f.form.registerEmailTask();
        QVERIFY(f.form.busy());
        // A call made while busy returns without sending anything and without reporting an error,
        // as errorTick 0 shows.
        test::waitFor(f.form.registerEmailTask());
        test::waitFor(std::move(first));
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.handed.size(), 1);
        QCOMPARE(f.form.errorTick(), 0);
    }

    void linksReachTheScreen() {
        Fixture f;
        f.form.startSteam();
        f.form.showLogin();
        QCOMPARE(f.steamStarts, 1);
        QCOMPARE(f.loginShown, 1);
        // After dispose, the form no longer calls its links.
        f.form.dispose();
        f.form.startSteam();
        f.form.showLogin();
        QCOMPARE(f.steamStarts, 1);
        QCOMPARE(f.loginShown, 1);
    }
};

QTEST_GUILESS_MAIN(RegisterFormTest)
#include "tst_register_form.moc"
