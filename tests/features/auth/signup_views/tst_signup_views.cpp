/*
 * Drives the QML sign-up forms in a real window. FormView loads one named form type from inline
 * QML, mirrored right to left with a 40-pixel inset in a 520 by 900 window, and binds it to a C++
 * form model. It then finds items, clicks them and types into the form. Platform pairs a fake
 * platform server with an ApiClient, so each test can route replies and read back the paths and
 * bodies the forms send. Each test builds the model before its view, drives the keyboard or the
 * model, and uses QTRY with a 30 second limit to wait for animated steps before checking geometry,
 * focus or requests.
 */
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fake_platform_server.h>
#include <finish_requests.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include <memory>

#include "core/api/api_client.h"
#include "features/auth/register/register_form_model.h"
#include "features/auth/reset/forgot_form_model.h"
#include "features/auth/steam_completion/steam_pending_form_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Token reply for the e-mail registration route; only the request sent is checked, not these
// values.
const QByteArray kTokens = R"({"accessToken":"a1","refreshToken":"r1"})";

// Shows one form view on its model, right to left as in the launcher.
class FormView {
public:
    // Builds the scene from text: the outer Item is 520 pixels wide, the inner one is inset by 40
    // pixels and mirrors layout for its children, and the form fills the inset width, 520 - 2·40 =
    // 440, which spansTheForm checks. A QML error, a failed creation or a window that never shows
    // leaves root_ null, so tests must check ready() before any other method.
    FormView(const QByteArray& type, QObject* model) {
        engine_.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine_);
        component.setData(
            "import QtQuick\nimport Korvane.App\n"
            "Item { width: 520; height: 900; required property QtObject model\n"
            "  Item { anchors.fill: parent; anchors.margins: 40\n"
            "    LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true\n"
            "    " +
                type + " { width: parent.width; form: model } } }\n",
            QUrl(u"qrc:/form_view_test.qml"_s));
        if (component.isError()) {
            qWarning() << component.errorString();
            return;
        }
        // The model goes in as the required property at creation, since a QML required property
        // left unset makes creation fail.
        root_.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"model"_s, QVariant::fromValue(model)}})));
        if (!root_) {
            qWarning() << component.errorString();
            return;
        }
        // Parenting to the content item puts the form into the window's scene; without it nothing
        // is drawn or receives mouse events.
        root_->setParentItem(window_.contentItem());
        window_.resize(520, 900);
        window_.show();
        // Clicks and key events need an exposed window; if it never shows, the view reports not
        // ready rather than letting tests run on a hidden scene.
        if (!QTest::qWaitForWindowExposed(&window_)) {
            root_.reset();
        }
    }

    bool ready() const { return root_ != nullptr; }

    // The shown item of that name; a step that is leaving is no longer enabled.
    QQuickItem* item(const QString& name) const {
        // Requires ready(), as root_ is dereferenced unchecked. findChildren searches all
        // descendants by objectName and the first visible, enabled match wins, so a disabled
        // outgoing copy is passed over.
        for (QQuickItem* found : root_->findChildren<QQuickItem*>(name)) {
            if (found->isVisible() && found->isEnabled()) {
                return found;
            }
        }
        return nullptr;
    }

    // Whole, at rest, inside every clipping box around it: it takes clicks.
    static bool settled(QQuickItem* item) {
        // The box is taken in scene coordinates so it can be compared with each clipping
        // ancestor's scene box.
        const QRectF box = item->mapRectToScene(item->boundingRect());
        // The left edge must sit exactly on the 40-pixel inset; while a step slides in its x
        // differs, so a moving item does not count as settled.
        if (item->mapToScene({0, 0}).x() != 40) {
            return false;
        }
        for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
            if (outer->clip() && !outer->mapRectToScene(outer->boundingRect()).contains(box)) {
                return false;
            }
        }
        return true;
    }

    // Nothing around it cuts it off: its shadow and its hover scale show whole.
    static bool unclipped(QQuickItem* item) {
        for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
            if (outer->clip()) {
                return false;
            }
        }
        return true;
    }

    // As wide as the form, from its left edge to its right.
    static bool spansTheForm(QQuickItem* item) {
        // Maps the item's own size, not its bounding rect; at the 40-pixel inset on a 520-pixel
        // scene the form runs from x 40 for 440 pixels, so any offset or shrink left by an
        // animation fails the exact comparison.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return box.left() == 40 && box.width() == 440;
    }

    // The shown main button of the form.
    QQuickItem* primaryButton() const {
        // Matches by class name prefix, since types created from QML files get class names made of
        // the type name plus a generated suffix.
        for (QQuickItem* found : root_->findChildren<QQuickItem*>()) {
            if (QString::fromLatin1(found->metaObject()->className())
                    .startsWith("PrimaryButton"_L1) &&
                found->isVisible() && found->isEnabled()) {
                return found;
            }
        }
        return nullptr;
    }

    void click(QQuickItem* item) {
        // Clicks the item's centre in window coordinates, so the event goes through normal hit
        // testing and reaches whatever is on top there.
        const QPoint centre = item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
        QTest::mouseClick(&window_, Qt::LeftButton, {}, centre);
    }

    void type(const QString& text) {
        for (const QChar c : text) {
            // Qt key codes for ASCII letters and digits equal the upper-case character code, so
            // 'g' goes as Qt::Key_G with text "g"; any other character is sent as Key_unknown and
            // carried by its text alone.
            const auto key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &window_, key, QString(c), Qt::NoModifier);
        }
    }

    // The text input that has the keyboard, if any.
    QQuickItem* focusedInput() const {
        // Only an item named input counts; focus on any other item gives nullptr.
        QQuickItem* item = window_.activeFocusItem();
        return item && item->objectName() == u"input"_s ? item : nullptr;
    }

    // The label of the field that has the keyboard; empty when none has it.
    QString focusedLabel() const {
        // Walks up from the focused input to the first ancestor that has a label property, the
        // field around it; with no focused input the loop never runs and the result is empty.
        for (QQuickItem* item = focusedInput(); item; item = item->parentItem()) {
            if (item->property("label").isValid()) {
                return item->property("label").toString();
            }
        }
        return {};
    }

    void enter() { QTest::keyClick(&window_, Qt::Key_Return); }

    // The shown field with that label.
    QQuickItem* field(const QString& label) const {
        // Reads each descendant's label property and compares it exactly; the first visible,
        // enabled match wins.
        for (QQuickItem* found : root_->findChildren<QQuickItem*>()) {
            if (found->property("label").toString() == label && found->isVisible() &&
                found->isEnabled()) {
                return found;
            }
        }
        return nullptr;
    }

private:
    // Declared before window_ and root_, so it is destroyed after them; members go in reverse
    // order, so the created root item is deleted while its engine still exists.
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

// Order matters: api is built from http and the server's base URL, so both must exist first.
struct Platform {
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};

    // Paths of the recorded requests in arrival order, for comparing against the expected calls.
    QList<QByteArray> paths() const {
        QList<QByteArray> list;
        for (const RecordedRequest& request : server.requests()) {
            list.append(request.path());
        }
        return list;
    }
};

// Token callback that takes the pair and does nothing, for models that need one.
QCoro::Task<> keep(TokenPair) {
    co_return;
}

// Only onTokens is set; the other members stay default-constructed.
FormLinks keepingTokens() {
    FormLinks links;
    links.onTokens = keep;
    return links;
}

// The registration form on screen over the fake platform.
struct RegisterScreen {
    // Declaration order builds the server and client, then the model, then the view that points at
    // it; the view is destroyed first.
    Platform p;
    RegisterFormModel model{p.api, keepingTokens(), ResendTiming{60, 1s}};
    FormView view{"RegisterForm", &model};
};

}  // namespace

class SignupViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reset's code waits for the new password: a full code sends nothing, Enter in the
    // password field does.
    void resetCodeWaitsForThePassword() {
        Platform p;
        p.server.route("POST", "/auth/password-reset/request", FakeReply::json(200, "{}"));
        p.server.route("POST", "/auth/password-reset/confirm", FakeReply::json(200, "{}"));
        ForgotFormModel model(p.api, {}, ResendTiming{60, 1s});
        FormView view("ForgotForm", &model);
        QVERIFY(view.ready());
        // Setting the phone and awaiting the request task moves the form to its code step against
        // the route above.
        model.setPhone(u"09121234567"_s);
        test::waitFor(model.requestTask());
        QTRY_VERIFY_WITH_TIMEOUT(view.item(u"cells"_s) != nullptr, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(FormView::spansTheForm(view.item(u"cells"_s)), 30000);
        QVERIFY(FormView::unclipped(view.primaryButton()));
        // Clearing the log leaves only what the code and password entry cause.
        p.server.clearRequests();

        // Five digits fill the code; for the reset form that alone must send nothing.
        view.type(u"12345"_s);
        QVERIFY(korvane::test::allAnswered(p.http));
        QVERIFY(p.server.requests().isEmpty());

        // Clicking the password field takes focus from the cells, so Enter is pressed there.
        view.click(view.item(u"newPassword"_s));
        view.type(u"longpass"_s);
        view.enter();
        QTRY_COMPARE_WITH_TIMEOUT(p.paths(), QList<QByteArray>{"/auth/password-reset/confirm"},
                                  30000);
        // The body joins the phone as set on the model, the five typed digits and the typed
        // password.
        QCOMPARE(p.server.requests().first().body,
                 R"({"phone":"09121234567","code":"12345","newPassword":"longpass"})");
        QTRY_COMPARE_WITH_TIMEOUT(model.step(), 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(view.item(u"successDisc"_s) != nullptr, 30000);
        QVERIFY(FormView::unclipped(view.item(u"successDisc"_s)));
    }

    // Completing the code signs up at once; a refused code empties the cells on screen.
    void steamCodeRegistersWhenComplete() {
        Platform p;
        p.server.route("POST", "/auth/otp/request", FakeReply::json(200, "{}"));
        p.server.route("POST", "/auth/steam/register",
                       FakeReply::json(400, R"({"message":"کد نادرست است"})"));
        // S1 is passed as the pending code; only the first link, keep, is set.
        SteamPendingFormModel model(p.api, u"S1"_s, std::nullopt, {keep, {}, {}},
                                    ResendTiming{60, 1s});
        FormView view("SteamPendingForm", &model);
        QVERIFY(view.ready());
        // chooseNew picks a new account before the phone is set.
        model.chooseNew();
        model.setPhone(u"09121234567"_s);
        test::waitFor(model.sendOtpTask());
        QTRY_VERIFY_WITH_TIMEOUT(view.item(u"cells"_s) != nullptr, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(FormView::spansTheForm(view.item(u"cells"_s)), 30000);
        QVERIFY(FormView::unclipped(view.primaryButton()));
        p.server.clearRequests();

        // No Enter here: the fifth digit alone must send the register request.
        view.type(u"12345"_s);
        QTRY_COMPARE_WITH_TIMEOUT(p.paths(), QList<QByteArray>{"/auth/steam/register"}, 30000);
        // The 400 reply's message becomes the model error, and the cells' text is emptied for a
        // new attempt.
        QTRY_COMPARE_WITH_TIMEOUT(model.error(), u"کد نادرست است"_s, 30000);
        QCOMPARE(view.item(u"cells"_s)->property("text").toString(), QString());
    }

    // Enter moves from field to field and, in the last one, asks for the code.
    void enterWalksTheDetails() {
        RegisterScreen s;
        s.p.server.route("POST", "/auth/otp/request", FakeReply::json(200, "{}"));
        QVERIFY(s.view.ready());
        // Waits until the form gives an input the keyboard by itself; typing earlier would reach
        // no field.
        QTRY_VERIFY_WITH_TIMEOUT(s.view.focusedInput() != nullptr, 30000);
        s.view.type(u"gamer_ali"_s);
        // Each Enter moves the keyboard to the next field, so the three typings land in user name,
        // phone and referral; the last Enter asks for the code.
        s.view.enter();
        s.view.type(u"09121234567"_s);
        s.view.enter();
        s.view.type(u"R1"_s);
        s.view.enter();
        QCOMPARE(s.model.username(), u"gamer_ali"_s);
        QCOMPARE(s.model.phone(), u"09121234567"_s);
        QCOMPARE(s.model.referral(), u"R1"_s);
        QTRY_VERIFY_WITH_TIMEOUT(s.model.codeSent(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(s.view.item(u"cells"_s) != nullptr, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(FormView::spansTheForm(s.view.item(u"cells"_s)), 30000);
        QVERIFY(FormView::unclipped(s.view.primaryButton()));
    }

    // Latin entries under Persian hints: while empty the field reads from the right like the
    // form; typed in, the entry runs from the left like the mobile number.
    void latinEntriesUnderPersianHints_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hint");
        QTest::newRow("user name") << u"نام کاربری"_s << u"مثلاً gamer_ali"_s;
        QTest::newRow("referral") << u"کد معرف (اختیاری)"_s << u"اگر دوستی دعوتت کرده"_s;
    }

    void latinEntriesUnderPersianHints() {
        QFETCH(QString, label);
        QFETCH(QString, hint);
        RegisterScreen s;
        QVERIFY(s.view.ready());
        // Waits until the field is in place and inside every clip, so the click below reaches it.
        QTRY_VERIFY_WITH_TIMEOUT(s.view.field(label) && FormView::settled(s.view.field(label)),
                                 30000);
        auto* input = s.view.field(label)->findChild<QQuickItem*>(u"input"_s);
        auto* phone =
            s.view.field(u"شماره‌ی موبایل"_s)->findChild<QQuickItem*>(u"input"_s);
        QQuickItem* shownHint = nullptr;
        // The hint is the input's child whose text equals the expected hint; if several match, the
        // last wins.
        for (QQuickItem* child : input->childItems()) {
            if (child->property("text").toString() == hint) {
                shownHint = child;
            }
        }
        QVERIFY(shownHint && shownHint->isVisible());
        // effectiveHorizontalAlignment is the alignment after layout mirroring, so it shows how
        // text really reads inside the mirrored form.
        const auto alignment = [](QQuickItem* item) {
            return item->property("effectiveHorizontalAlignment").toInt();
        };
        // While empty, the hint reads from the right like the form, but the phone input is left
        // aligned.
        QCOMPARE(alignment(shownHint), int(Qt::AlignRight));
        QCOMPARE(alignment(phone), int(Qt::AlignLeft));

        s.view.click(input);
        QTRY_VERIFY_WITH_TIMEOUT(s.view.focusedInput() == input, 30000);
        s.view.type(u"gamer_ali"_s);
        QCOMPARE(input->property("text").toString(), u"gamer_ali"_s);
        // Once typed into, the hint hides and the entry takes the phone input's alignment.
        QVERIFY(!shownHint->isVisible());
        QCOMPARE(alignment(input), alignment(phone));
    }

    // A tab shown again gives its first field the keyboard.
    void tabsFocusTheirFirstField() {
        RegisterScreen s;
        QVERIFY(s.view.ready());
        QTRY_COMPARE_WITH_TIMEOUT(s.view.focusedLabel(), u"نام کاربری"_s, 30000);
        s.model.setTab(1);
        QTRY_COMPARE_WITH_TIMEOUT(s.view.focusedLabel(), u"ایمیل"_s, 30000);
        // Enter in the e-mail field moves on to the next field, whose label matches the first
        // tab's user name label.
        s.view.enter();
        QTRY_COMPARE_WITH_TIMEOUT(s.view.focusedLabel(), u"نام کاربری"_s, 30000);
        s.model.setTab(0);
        QTRY_COMPARE_WITH_TIMEOUT(s.view.focusedLabel(), u"نام کاربری"_s, 30000);
        // The focused input must be the visible one, not a hidden tab's field with the same label.
        QVERIFY(s.view.focusedInput()->isVisible());
    }

    // The e-mail tab keeps its password while the mobile tab is shown.
    void emailPasswordSurvivesTheOtherTab() {
        RegisterScreen s;
        s.p.server.route("POST", "/auth/register/email", FakeReply::json(201, kTokens));
        QVERIFY(s.view.ready());
        s.model.setTab(1);
        QTRY_VERIFY_WITH_TIMEOUT(s.view.item(u"emailPassword"_s) != nullptr, 30000);
        QQuickItem* password = s.view.item(u"emailPassword"_s);
        // The password field must be settled before the click, or the click would miss it.
        QTRY_VERIFY_WITH_TIMEOUT(FormView::settled(password), 30000);
        s.view.click(password->findChild<QQuickItem*>(u"input"_s));
        s.view.type(u"secret 12"_s);

        s.model.setTab(0);
        QTRY_VERIFY_WITH_TIMEOUT(!password->isVisible(), 30000);
        s.model.setTab(1);
        // Showing tab 1 again must return the very same item object, so the typed text is still in
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(s.view.item(u"emailPassword"_s) == password, 30000);
        QCOMPARE(password->property("text").toString(), u"secret 12"_s);

        s.model.setEmail(u"a@b.c"_s);
        s.model.setEmailUsername(u"gamer_ali"_s);
        // Only the e-mail and user name are set on the model; the password in the body can only
        // have come from the typed field.
        test::waitFor(s.model.registerEmailTask());
        QCOMPARE(s.p.server.requests().size(), 1);
        QVERIFY(s.p.server.requests().first().body.contains(R"("password":"secret 12")"));
    }
};

// QTEST_MAIN starts a GUI application, which the shown window needs.
QTEST_MAIN(SignupViewsTest)
#include "tst_signup_views.moc"
