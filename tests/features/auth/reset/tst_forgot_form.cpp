/*
 * Tests ForgotFormModel, the password reset form, against a fake platform server through its
 * steps: 0 for the number, 1 for the code and new password, 2 once the reset is confirmed. The
 * fixture wires the form to a real ApiClient, counts calls of its back callback and spies on
 * codeCleared. enterCodeStep asks for a code for a valid number, asserts step 1 and clears the
 * recorded requests. Each test then sets fields, awaits requestTask or confirmTask with waitFor,
 * and compares the error, the step and the exact request lines.
 */
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "features/auth/reset/forgot_form_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kBadPhone =
    u"شماره‌ی موبایلِ ثبت‌شده روی حسابت را وارد کن"_s;
const QString kBadCode = u"کد ۵ رقمی را کامل وارد کن"_s;
const QString kShortPassword = u"رمز تازه دست‌کم ۸ نویسه باشد"_s;
// The one request line expected for every reset code request, both the first and a resend.
const QByteArray kRequest = R"(POST /auth/password-reset/request {"phone":"09121234567"})";

struct Fixture {
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    int backs = 0;
    // Each call of the back callback is counted, so tests can check whether the form still calls
    // it.
    ForgotFormModel form{api, [this] { ++backs; }, ResendTiming{60, 5ms}};
    QSignalSpy codeCleared{&form, &ForgotFormModel::codeCleared};

    void enterCodeStep() {
        server.route("POST", "/auth/password-reset/request", FakeReply::json(200, "{}"));
        form.setPhone(u"09121234567"_s);
        test::waitFor(form.requestTask());
        QCOMPARE(form.step(), 1);
        server.clearRequests();
    }
};

}  // namespace

class ForgotFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void request_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("error");  // empty: the code was requested
        QTest::newRow("empty") << QString() << kBadPhone;
        QTest::newRow("too short") << u"12345"_s << kBadPhone;
        QTest::newRow("plus in the middle") << u"0912+1234567"_s << kBadPhone;
        // Persian digits after +98 are normalised to the same 09121234567 that kRequest holds.
        QTest::newRow("Persian digits after +98") << u"+۹۸ ۹۱۲ ۱۲۳ ۴۵۶۷"_s << QString();
    }

    void request() {
        QFETCH(QString, phone);
        QFETCH(QString, error);
        Fixture f;
        f.server.route("POST", "/auth/password-reset/request", FakeReply::json(200, "{}"));
        f.form.setPhone(phone);
        test::waitFor(f.form.requestTask());
        QCOMPARE(f.form.error(), error);
        // The step moves to 1 only when the request succeeded.
        QCOMPARE(f.form.step(), error.isEmpty() ? 1 : 0);
        QCOMPARE(f.server.requestLines(),
                 error.isEmpty() ? QList<QByteArray>{kRequest} : QList<QByteArray>());
        if (error.isEmpty()) {
            QCOMPARE(f.form.codeLine(), u"کد ۵ رقمی که به ۰۹۱۲۱۲۳۴۵۶۷ پیامک شد را وارد کن"_s);
            QVERIFY(f.form.countdown() != nullptr);
        }
    }

    void failedRequestStaysOnTheNumber() {
        Fixture f;
        f.server.route("POST", "/auth/password-reset/request",
                       FakeReply::json(404, R"({"message":"حسابی با این شماره نیست"})"));
        f.form.setPhone(u"09121234567"_s);
        test::waitFor(f.form.requestTask());
        QCOMPARE(f.form.error(), u"حسابی با این شماره نیست"_s);
        // A server refusal shows its message, counts as one error and keeps the form on the number
        // step.
        QCOMPARE(f.form.errorTick(), 1);
        QCOMPARE(f.form.step(), 0);
    }

    // The code is checked before the password; the password goes exactly as typed.
    void confirm_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("body");  // empty: nothing sent
        QTest::addColumn<QString>("error");
        // Both fields are wrong but the code message appears, which pins that the code is checked
        // first.
        QTest::newRow("four digits, short password")
            << u"1234"_s << u"short"_s << QByteArray() << kBadCode;
        QTest::newRow("seven characters")
            << u"12345"_s << u"1234567"_s << QByteArray() << kShortPassword;
        // Eight spaces pass the length check and go untrimmed in newPassword.
        QTest::newRow("eight spaces")
            << u"12345"_s << u"        "_s
            << QByteArray(R"({"phone":"09121234567","code":"12345","newPassword":"        "})")
            << QString();
    }

    void confirm() {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        Fixture f;
        f.enterCodeStep();
        f.server.route("POST", "/auth/password-reset/confirm", FakeReply::json(200, "{}"));
        f.form.setCode(code);
        f.form.setNewPassword(password);
        test::waitFor(f.form.confirmTask());
        QCOMPARE(f.server.requestLines(),
                 body.isEmpty() ? QList<QByteArray>()
                                : QList<QByteArray>{"POST /auth/password-reset/confirm " + body});
        QCOMPARE(f.form.error(), error);
        // Success moves to step 2 and drops the countdown; a local validation failure keeps both
        // and never emits codeCleared.
        QCOMPARE(f.form.step(), error.isEmpty() ? 2 : 1);
        QCOMPARE(f.codeCleared.size(), 0);
        QCOMPARE(f.form.countdown() != nullptr, !error.isEmpty());
    }

    // A wrong code empties only the cells: the next try sends the new code with the same
    // password.
    void refusedCodeKeepsThePassword() {
        Fixture f;
        f.enterCodeStep();
        f.server.route("POST", "/auth/password-reset/confirm",
                       FakeReply::json(400, R"({"message":"کد نادرست است"})"));
        f.form.setCode(u"11111"_s);
        f.form.setNewPassword(u"new pass"_s);
        test::waitFor(f.form.confirmTask());
        QCOMPARE(f.form.error(), u"کد نادرست است"_s);
        // A refused code empties the cells once and stays on step 1 while the password is kept.
        QCOMPARE(f.codeCleared.size(), 1);
        QCOMPARE(f.form.step(), 1);

        test::waitFor(f.form.confirmTask());
        QCOMPARE(f.form.error(), kBadCode);
        // The retry without a code failed locally, so only the first confirm reached the server.
        QCOMPARE(f.server.requests().size(), 1);

        f.server.route("POST", "/auth/password-reset/confirm", FakeReply::json(200, "{}"));
        f.form.setCode(u"22222"_s);
        test::waitFor(f.form.confirmTask());
        // The new code is sent together with the password typed before the refusal.
        QCOMPARE(f.server.requests().last().body,
                 R"({"phone":"09121234567","code":"22222","newPassword":"new pass"})");
        QCOMPARE(f.form.step(), 2);
    }

    // Sending the code again asks for a reset code, not a sign-in code.
    void resendAsksForAResetCode() {
        Fixture f;
        f.enterCodeStep();
        f.form.setCode(u"12345"_s);
        f.form.setNewPassword(u"12345678"_s);
        QTRY_COMPARE(f.form.countdown()->phase(), u"go"_s);
        f.form.countdown()->resend();
        QTRY_COMPARE(f.form.countdown()->phase(), u"wait"_s);
        // The resend uses the reset path in kRequest, not the sign-in code request.
        QCOMPARE(f.server.requestLines(), QList<QByteArray>{kRequest});
        QVERIFY(!f.form.busy());
        // A new code empties the cells and the code that would be sent.
        QCOMPARE(f.codeCleared.size(), 1);
        f.server.clearRequests();
        test::waitFor(f.form.confirmTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());
    }

    void backLeadsToLogin() {
        Fixture f;
        f.form.goBack();
        QCOMPARE(f.backs, 1);
        // After dispose, goBack no longer reaches the callback.
        f.form.dispose();
        f.form.goBack();
        QCOMPARE(f.backs, 1);
    }
};

QTEST_GUILESS_MAIN(ForgotFormTest)
#include "tst_forgot_form.moc"
