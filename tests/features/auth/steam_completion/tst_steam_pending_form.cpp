/*
 * Tests the form that completes a Steam sign-in for an account the platform does not know yet,
 * both alone and inside the sign-in screen. Fixture builds the form model directly with pending
 * code S1 and callbacks that record handed tokens, link requests and cancels. ScreenFixture
 * instead drives AuthScreenModel through a scripted browser callback, so the screen builds the
 * form itself. The form moves from choose to phone to otp, and registration sends the pending
 * code, normalised phone and SMS code in one request. Tests clear the request log after setup and
 * compare only what the step under test sends.
 */
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <steam_browser.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "features/auth/auth_screen_model.h"
#include "features/auth/login_form_model.h"
#include "features/auth/register/register_form_model.h"
#include "features/auth/steam_completion/steam_pending_form_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray kTokens = R"({"accessToken":"a1","refreshToken":"r1"})";
// Expected user texts, compared character for character, so any change to the form's wording must
// be mirrored here.
const QString kBadPhone = u"شماره‌ی موبایل را مثل 09121234567 وارد کن"_s;
const QString kBadCode = u"کد ۵ رقمی را کامل وارد کن"_s;
const QString kNotice =
    u"برای وصل‌شدن استیم، با حساب قبلی‌ات وارد شو."_s;

struct Fixture {
    // form is built in declaration order, after server, http, api and the counters its links write
    // to, even though it sits in the initialiser list.
    explicit Fixture(std::optional<SteamPending> pending = std::nullopt)
        : form(api, u"S1"_s, std::move(pending), links(), ResendTiming{60, 5ms}) {}

    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    QList<TokenPair> handed;
    int linkRequests = 0;
    int cancels = 0;
    SteamPendingFormModel form;
    // Declared after form, so the spy connects to an object that already exists.
    QSignalSpy codeCleared{&form, &SteamPendingFormModel::codeCleared};

    // Each callback captures this and only records; the fixture outlives the form, which is one of
    // its members.
    SteamCompletionLinks links() {
        SteamCompletionLinks links;
        links.onTokens = [this](TokenPair pair) -> QCoro::Task<> {
            handed.append(pair);
            co_return;
        };
        links.onLinkExisting = [this] { ++linkRequests; };
        links.onCancel = [this] { ++cancels; };
        return links;
    }

    // Reaches the otp step with a spaced international number, which the form sends as
    // 09121234567, as the resend test shows; the log is cleared for later checks.
    void enterCodeStep() {
        server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        form.chooseNew();
        form.setPhone(u"0098 912 123 4567"_s);
        test::waitFor(form.sendOtpTask());
        QCOMPARE(form.step(), u"otp"_s);
        server.clearRequests();
    }
};

// The sign-in screen with a Steam sign-in that came back for an account nobody knows yet.
struct ScreenFixture {
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    SteamBrowser browser;
    QList<TokenPair> stored;
    // store() is called while constructing screen; stored is declared earlier, so the captured
    // list already exists.
    AuthScreenModel screen{api, store(), browser.opener(), AuthTiming{1s, {60, 5ms}, 0ms}};
    QSignalSpy signedIn{&screen, &AuthScreenModel::signedIn};

    AuthScreenModel::TokenStore store() {
        return [this](TokenPair pair) -> QCoro::Task<> {
            stored.append(pair);
            co_return;
        };
    }

    // The scripted callback answers pending with code P1; the lookup request is cleared from the
    // log, and the cast gives nullptr if another form is shown.
    SteamPendingFormModel* completion() {
        browser.callbackQuery = u"status=pending&code=P1"_s;
        screen.startSteam();
        // QTRY_COMPARE fails with a plain return, which does not compile in a function returning a
        // pointer, so it runs inside a void lambda.
        [&] { QTRY_COMPARE(screen.viewName(), u"steamPending"_s); }();
        server.clearRequests();
        return qobject_cast<SteamPendingFormModel*>(screen.form());
    }

    // Method and path per request, such as "POST /auth/steam/register".
    QList<QByteArray> targets() const {
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            lines.append(request.method + ' ' + request.path());
        }
        return lines;
    }
};

}  // namespace

class SteamPendingFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void header_data() {
        QTest::addColumn<QVariant>("persona");  // null: none
        QTest::addColumn<QVariant>("avatar");   // null: none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("avatarUrl");
        // A null QVariant marks a field the pending data lacks.
        const QVariant none;
        QTest::newRow("name and picture")
            << QVariant(u"Ali"_s) << QVariant(u"https://cdn.example/a.jpg"_s) << u"Ali"_s << u"A"_s
            << u"https://cdn.example/a.jpg"_s;
        QTest::newRow("no persona") << none << none << u"گیمر استیم"_s << u"گ"_s << QString();
        // The initial is the first user-perceived character: the emoji together with its modifier,
        // two code points, not just the first.
        QTest::newRow("emoji with modifier")
            << QVariant(u"👍🏽x"_s) << none << u"👍🏽x"_s << u"👍🏽"_s << QString();
        // The letter and its combining mark stay together as the initial.
        QTest::newRow("letter with a mark")
            << QVariant(u"e\u0301ric"_s) << none << u"e\u0301ric"_s << u"e\u0301"_s << QString();
        // An empty name gives an empty display name and a placeholder initial.
        QTest::newRow("empty name")
            << QVariant(QString(u""_s)) << none << QString() << u"؟"_s << QString();
        QTest::newRow("http picture") << QVariant(u"Ali"_s) << QVariant(u"http://x.example/a.png"_s)
                                      << u"Ali"_s << u"A"_s << u"http://x.example/a.png"_s;
    }

    void header() {
        QFETCH(QVariant, persona);
        QFETCH(QVariant, avatar);
        SteamPending pending;
        if (!persona.isNull()) {
            pending.personaName = persona.toString();
        }
        if (!avatar.isNull()) {
            pending.avatarUrl = avatar.toString();
        }
        // The form gets nullopt only when both columns are null; otherwise a pending value with
        // whichever fields were set.
        Fixture f(persona.isNull() && avatar.isNull() ? std::nullopt
                                                      : std::optional<SteamPending>(pending));
        QTEST(f.form.displayName(), "name");
        QTEST(f.form.initial(), "initial");
        QTEST(f.form.avatarUrl(), "avatarUrl");
        QCOMPARE(f.form.step(), u"choose"_s);
    }

    // A new account: the number, the SMS code, then the Steam code, the number and the SMS
    // code in one request whose tokens are handed over.
    void newAccount() {
        Fixture f;
        f.server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        f.form.chooseNew();
        // Choosing a new account is local: it moves to phone and sends nothing.
        QCOMPARE(f.form.step(), u"phone"_s);
        QVERIFY(f.server.requests().isEmpty());

        // Ten digits are refused before any request.
        f.form.setPhone(u"0912123456"_s);
        test::waitFor(f.form.sendOtpTask());
        QCOMPARE(f.form.error(), kBadPhone);
        QVERIFY(f.server.requests().isEmpty());

        // The digits are typed in Persian numerals and the request carries them as ASCII.
        f.form.setPhone(u"۰۹۱۲۱۲۳۴۵۶۷"_s);
        test::waitFor(f.form.sendOtpTask());
        QCOMPARE(f.server.requestLines(),
                 QList<QByteArray>{R"(POST /auth/otp/request {"phone":"09121234567"})"});
        QCOMPARE(f.form.step(), u"otp"_s);
        QVERIFY(f.form.error().isEmpty());
        QCOMPARE(f.form.codeLine(), u"کد ۵ رقمی که به ۰۹۱۲۱۲۳۴۵۶۷ پیامک شد را وارد کن"_s);
        QVERIFY(f.form.countdown() != nullptr);
        f.server.clearRequests();

        // Four digits are refused locally with the code message.
        f.form.setCode(u"1234"_s);
        test::waitFor(f.form.registerTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());

        f.server.route("POST", "/auth/steam/register", FakeReply::json(201, kTokens));
        f.form.setCode(u"12345"_s);
        test::waitFor(f.form.registerTask());
        // The body joins S1 from the constructor, the normalised phone and the typed code.
        QCOMPARE(
            f.server.requestLines(),
            QList<QByteArray>{
                R"(POST /auth/steam/register {"code":"S1","phone":"09121234567","otpCode":"12345"})"});
        QCOMPARE(f.handed, (QList<TokenPair>{{u"a1"_s, u"r1"_s}}));
    }

    void refusedCodeEmptiesTheCells() {
        Fixture f;
        f.enterCodeStep();
        f.server.route("POST", "/auth/steam/register",
                       FakeReply::json(400, R"({"message":"کد نادرست است"})"));
        f.form.setCode(u"12345"_s);
        test::waitFor(f.form.registerTask());
        // The server's message becomes the error; errorTick reaches 1 and codeCleared fires once,
        // while the step stays otp.
        QCOMPARE(f.form.error(), u"کد نادرست است"_s);
        QCOMPARE(f.form.errorTick(), 1);
        QCOMPARE(f.codeCleared.size(), 1);
        QCOMPARE(f.form.step(), u"otp"_s);
        // The phone keeps its raw typed form even though requests carry the normalised number.
        QCOMPARE(f.form.phone(), u"0098 912 123 4567"_s);
        QVERIFY(f.handed.isEmpty());

        f.server.clearRequests();
        // Registering again with no new code fails locally, so the refused code was emptied in the
        // model, not only in the cells.
        test::waitFor(f.form.registerTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());
    }

    void resendAsksForTheSameNumberAndEmptiesTheCode() {
        Fixture f;
        f.enterCodeStep();
        f.form.setCode(u"12345"_s);
        // Waits until the countdown allows a resend; the code typed before it must be dropped by
        // the resend.
        QTRY_COMPARE(f.form.countdown()->phase(), u"go"_s);
        f.form.countdown()->resend();
        QTRY_COMPARE(f.form.countdown()->phase(), u"wait"_s);
        QCOMPARE(f.server.requestLines(),
                 QList<QByteArray>{R"(POST /auth/otp/request {"phone":"09121234567"})"});
        // A new code empties the cells and the code that would be sent.
        QCOMPARE(f.codeCleared.size(), 1);
        f.server.clearRequests();
        test::waitFor(f.form.registerTask());
        QCOMPARE(f.form.error(), kBadCode);
        QVERIFY(f.server.requests().isEmpty());
    }

    // linkExisting and cancel only call the links: no requests or tokens, and cancel works from
    // both choose and otp.
    void choicesCallOnlyTheScreen() {
        Fixture f;
        f.form.linkExisting();
        QCOMPARE(f.linkRequests, 1);
        QCOMPARE(f.form.step(), u"choose"_s);
        f.form.cancel();
        QCOMPARE(f.cancels, 1);
        f.enterCodeStep();
        f.form.cancel();
        QCOMPARE(f.cancels, 2);
        QVERIFY(f.server.requests().isEmpty());
        QVERIFY(f.handed.isEmpty());
    }

    // "I have an account" returns to login with the link notice; the next sign-in links.
    void linkingReturnsToLoginWithTheNotice() {
        ScreenFixture f;
        f.server.route("GET", "/auth/steam/pending",
                       FakeReply::json(200, R"({"personaName":"Ali","avatarUrl":null})"));
        SteamPendingFormModel* form = f.completion();
        QVERIFY(form != nullptr);
        QCOMPARE(form->displayName(), u"Ali"_s);
        // Linking goes back to login with the notice and keeps the link code, and sends nothing
        // yet.
        form->linkExisting();
        QCOMPARE(f.screen.viewName(), u"login"_s);
        QVERIFY(f.screen.hasLinkCode());
        auto* login = qobject_cast<LoginFormModel*>(f.screen.form());
        QVERIFY(login != nullptr);
        QCOMPARE(login->notice(), kNotice);
        QVERIFY(f.server.requests().isEmpty());
    }

    // A Steam account waiting to be linked is linked to the account a registration creates.
    void registrationAfterLinkingLinks() {
        ScreenFixture f;
        f.server.route("GET", "/auth/steam/pending", FakeReply::json(200, "{}"));
        f.server.route("POST", "/auth/register/email", FakeReply::json(201, kTokens));
        f.server.route("POST", "/me/steam/link-pending", FakeReply::json(200, "{}"));
        f.completion()->linkExisting();
        f.screen.showRegister();
        auto* form = qobject_cast<RegisterFormModel*>(f.screen.form());
        QVERIFY(form != nullptr);
        form->setEmail(u"a@b.c"_s);
        form->setEmailUsername(u"gamer_ali"_s);
        form->setPassword(u"12345678"_s);
        test::waitFor(form->registerEmailTask());
        // Registration runs first, then the link request carrying the code from the callback.
        QCOMPARE(f.targets(),
                 (QList<QByteArray>{"POST /auth/register/email", "POST /me/steam/link-pending"}));
        QCOMPARE(f.server.requests().last().body, R"({"code":"P1"})");
        QCOMPARE(f.signedIn.size(), 1);
    }

    void cancelForgetsTheNumber() {
        ScreenFixture f;
        f.server.route("GET", "/auth/steam/pending", FakeReply::json(200, "{}"));
        f.server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        // Guarded: a new form may be made at the address of the old one once that is deleted.
        const QPointer<SteamPendingFormModel> form = f.completion();
        form->chooseNew();
        form->setPhone(u"09121234567"_s);
        test::waitFor(form->sendOtpTask());
        form->cancel();
        QCOMPARE(f.screen.viewName(), u"login"_s);
        QVERIFY(!f.screen.hasLinkCode());

        SteamPendingFormModel* again = f.completion();
        QVERIFY(again != form.data());
        // After a cancel, the next completion is a new form at the choose step with no phone.
        QCOMPARE(again->step(), u"choose"_s);
        QVERIFY(again->phone().isEmpty());
    }

    // A failed lookup still completes the sign-up with the pending code; the screen stores the
    // tokens and announces the sign-in.
    void registrationSignsIn() {
        ScreenFixture f;
        f.server.route("GET", "/auth/steam/pending", FakeReply::json(500, "{}"));
        f.server.route("POST", "/auth/otp/request", FakeReply::json(200, R"({"ok":true})"));
        f.server.route("POST", "/auth/steam/register", FakeReply::json(201, kTokens));
        SteamPendingFormModel* form = f.completion();
        // A failed lookup leaves the fallback name.
        QCOMPARE(form->displayName(), u"گیمر استیم"_s);
        form->chooseNew();
        form->setPhone(u"09121234567"_s);
        test::waitFor(form->sendOtpTask());
        form->setCode(u"12345"_s);
        test::waitFor(form->registerTask());
        QCOMPARE(f.targets(),
                 (QList<QByteArray>{"POST /auth/otp/request", "POST /auth/steam/register"}));
        // The register body carries P1 from the callback, not a code given by the test.
        QCOMPARE(f.server.requests().last().body,
                 R"({"code":"P1","phone":"09121234567","otpCode":"12345"})");
        QCOMPARE(f.stored, (QList<TokenPair>{{u"a1"_s, u"r1"_s}}));
        QCOMPARE(f.signedIn.size(), 1);
    }
};

// No window is shown, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(SteamPendingFormTest)
#include "tst_steam_pending_form.moc"
