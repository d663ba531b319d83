#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fake_host_services.h>
#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <let_periods_pass.h>
#include <manual_animation_driver.h>
#include <memory_secret_store.h>
#include <visual_tree.h>

#include <algorithm>

#include "core/api/api_client.h"
#include "core/prefs/prefs.h"
#include "core/session/session.h"
#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "features/auth/auth_screen_factory.h"
#include "features/auth/auth_screen_model.h"
#include "features/auth/login_form_model.h"
#include "main/fonts.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray kTokens = R"({"accessToken":"a1","refreshToken":"r1"})";

// The sign-in screen as the stage machine shows it, over a session on the fake platform.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(u"prefs.ini"_s));
    FakePlatformServer server;
    QNetworkAccessManager http;
    ApiClient api{http, server.baseUrl(), kGenerousBounds};
    MemorySecretStore secrets;
    Session session{*prefs, api, secrets};
    ThemeController theme{*prefs};
    FakeUrlOpener browser;
    std::unique_ptr<AuthScreenModel> screenModel{createAuthScreenModel(session, browser, nullptr)};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> screen;
    QQuickWindow window;

    explicit Fixture(qreal width, qreal height = 750) {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine,
                                QUrl(u"qrc:/qt/qml/Korvane/App/features/auth/AuthScreen.qml"_s));
        if (component.isError()) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        screen.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"model"_s, QVariant::fromValue(screenModel.get())}})));
        if (screen == nullptr) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&theme);
        screen->setSize(QSizeF(width, height));
    }

    // Shows the screen in a window of that width, active: keys reach its focused field.
    bool show(int windowWidth) {
        screen->setParentItem(window.contentItem());
        window.resize(windowWidth, int(screen->height()));
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    AuthScreenModel* model() const { return screenModel.get(); }
    LoginFormModel* login() const { return qobject_cast<LoginFormModel*>(model()->form()); }

    // The one password input on screen.
    QQuickItem* passwordInput() const {
        for (auto* item : screen->findChildren<QQuickItem*>(u"input"_s)) {
            if (item->property("echoMode").toInt() == 2 && item->isEnabled()) {
                return item;
            }
        }
        return nullptr;
    }

    // The shown item of that name; one on its way out is no longer enabled.
    QQuickItem* shown(const QString& name) const {
        for (QQuickItem* item : screen->findChildren<QQuickItem*>(name)) {
            if (item->isVisible() && item->isEnabled()) {
                return item;
            }
        }
        return nullptr;
    }

    // The form view made with `form`, while it is there.
    QQuickItem* viewOf(const QObject* form) const {
        for (auto* item : screen->findChildren<QQuickItem*>()) {
            if (item->property("form").value<QObject*>() == form) {
                return item;
            }
        }
        return nullptr;
    }

    bool heroShown() const {
        for (auto* item : screen->findChildren<QQuickItem*>()) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith("SignInHero"_L1)) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

class AuthViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The launcher's own fonts: the forms' heights follow their lines.
    void initTestCase() { loadBundledFonts(QStringLiteral(KORVANE_DATA_DIR)); }

    // Every warning of the views fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(u"^qrc:"_s)); }

    void heroOnlyOnWideWindows_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("hero");
        QTest::newRow("999") << 999.0 << false;
        QTest::newRow("1000") << 1000.0 << true;
    }

    void heroOnlyOnWideWindows() {
        QFETCH(qreal, width);
        Fixture f(width);
        QFETCH(bool, hero);
        QCOMPARE(f.heroShown(), hero);
    }

    // A form taller than its panel shows a scroll bar that scrolls it; one that fits shows
    // none. The bar is made the first time a form overflows.
    void formPanelShowsThatItScrolls() {
        Fixture f(1240);
        QVERIFY(f.show(1240));
        const auto bar = [&f] { return f.screen->findChild<QQuickItem*>(u"formScrollBar"_s); };
        QTRY_VERIFY_WITH_TIMEOUT(entrancesEnded(f.screen.get()), 30000);
        QVERIFY(!bar());
        const int alwaysOff = 1;  // Qt::ScrollBarAlwaysOff
        const int alwaysOn = 2;
        f.model()->showRegister();
        QTRY_VERIFY_WITH_TIMEOUT(bar() && bar()->property("policy").toInt() == alwaysOn, 30000);
        QVERIFY(bar()->isVisible());

        QQuickItem* form = bar()->parentItem();
        QVERIFY(form->inherits("QQuickFlickable"));
        QCOMPARE(form->property("contentY").toReal(), 0.0);
        const QPoint grip = bar()->mapToScene({bar()->width() / 2, 40}).toPoint();
        QTest::mousePress(&f.window, Qt::LeftButton, {}, grip);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&f.window, grip + QPoint(0, step * 12));
        }
        QTest::mouseRelease(&f.window, Qt::LeftButton, {}, grip + QPoint(0, 120));
        QVERIFY(form->property("contentY").toReal() > 0);

        f.model()->showForgot();
        QTRY_COMPARE_WITH_TIMEOUT(bar()->property("policy").toInt(), alwaysOff, 30000);
    }

    // Down to the smallest window every line of the login and registration forms shows inside
    // the panel without scrolling: below some height the gaps shrink. Above it the forms keep
    // their full gaps (22 px under the header).
    void formsShowWholeDownToTheSmallestWindow_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("headerGap");
        for (const QString view : {u"login"_s, u"register"_s}) {
            QTest::addRow("%s, 980x680", qPrintable(view)) << view << QSize(980, 680) << 10.0;
            QTest::addRow("%s, 1240x790", qPrintable(view)) << view << QSize(1240, 790) << 22.0;
        }
    }
    void formsShowWholeDownToTheSmallestWindow() {
        QFETCH(QString, view);
        QFETCH(QSize, window);
        QFETCH(qreal, headerGap);
        // The title bar takes the window's top 44 px.
        Fixture f(window.width(), window.height() - 44);
        if (view == u"register"_s) {
            f.model()->showRegister();
        }
        QVERIFY(f.show(window.width()));
        QTRY_VERIFY_WITH_TIMEOUT(entrancesEnded(f.screen.get()), 30000);
        QQuickItem* form = f.viewOf(f.model()->form());
        QVERIFY(form);
        const auto boxOf = [&f](QQuickItem* item) {
            return item->mapRectToItem(f.screen.get(), QRectF(0, 0, item->width(), item->height()));
        };
        const auto firstOfType = [form](const char* type) -> QQuickItem* {
            for (QQuickItem* item : form->findChildren<QQuickItem*>()) {
                if (QString::fromLatin1(item->metaObject()->className())
                        .startsWith(QLatin1String(type))) {
                    return item;
                }
            }
            return nullptr;
        };
        QQuickItem* header = firstOfType("FormHeader");
        QQuickItem* tabs = firstOfType("SlidingTabs");
        QVERIFY(header && tabs);
        QCOMPARE(qRound(boxOf(tabs).top() - boxOf(header).bottom()), qRound(headerGap));

        if (window.height() == 680) {
            auto* scroller = f.screen->findChild<QQuickItem*>(u"formScroller"_s);
            QVERIFY(scroller);
            QVERIFY(scroller->property("contentHeight").toReal() <= scroller->height());
            QVERIFY(!f.screen->findChild<QQuickItem*>(u"formScrollBar"_s));
            // The last line, with the panel's inner space below it, ends inside the panel.
            QVERIFY(boxOf(form).bottom() + 14 <= boxOf(scroller).bottom());
        }
    }

    // The first key in the form or press on the screen tells the model, once; a press beside
    // the screen is not the user at it.
    void firstInputEngages_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("engaged");
        QTest::newRow("none") << u"none"_s << 0;
        QTest::newRow("key in the form") << u"key"_s << 1;
        QTest::newRow("press on the screen") << u"press"_s << 1;
        QTest::newRow("press beside the screen") << u"beside"_s << 0;
    }

    void firstInputEngages() {
        QFETCH(QString, input);
        QFETCH(int, engaged);
        Fixture f(800);
        QVERIFY(f.show(1000));
        QSignalSpy spy(f.model(), &AuthScreenModel::engaged);
        // The e-mail field takes the focus by itself: that is not the user.
        QTRY_VERIFY_WITH_TIMEOUT(f.window.activeFocusItem() != nullptr &&
                                     f.screen->isAncestorOf(f.window.activeFocusItem()),
                                 30000);
        for (int round = 0; round < 2; ++round) {
            if (input == u"key"_s) {
                QTest::keyClick(&f.window, Qt::Key_A);
            } else if (input == u"press"_s) {
                QTest::mouseClick(&f.window, Qt::LeftButton, {}, QPoint(8, 740));
            } else if (input == u"beside"_s) {
                QTest::mouseClick(&f.window, Qt::LeftButton, {}, QPoint(900, 400));
            }
        }
        // The watch tells the model while the event is delivered.
        QCOMPARE(spy.size(), engaged);
    }

    // Right to left, the hero's column and its row of dots start at the right edge, beside the
    // form.
    void heroStartsAtTheRight() {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Korvane.App\n"
            "Item { width: 700; height: 700\n"
            "  Item { anchors.fill: parent; LayoutMirroring.enabled: true;"
            " LayoutMirroring.childrenInherit: true\n"
            "    SignInHero { anchors.fill: parent } } }",
            QUrl(u"qrc:/hero_test.qml"_s));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        // Columns and rows lay out in a window.
        QQuickWindow window;
        root->setParentItem(window.contentItem());
        window.resize(700, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto box = [&root](const char* name) {
            QQuickItem* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
            return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                        : QRectF();
        };
        for (const char* name : {"heroBrand", "heroHeadline", "heroTagline", "heroFeatures"}) {
            const QRectF part = box(name);
            QVERIFY2(part.width() > 0 && part.right() == 700, name);
        }
        QVERIFY(box("heroTagline").left() > 100);
        QVERIFY(box("heroDots").width() > 0);
        QCOMPARE(box("heroDots").right(), 700 - 22.0);
    }

    // A refused password empties the field on screen; a good one hands the tokens to the
    // session and tells the stage machine.
    void passwordSignInThroughTheView() {
        Fixture f(1240);
        QSignalSpy signedIn(f.model(), &AuthScreenModel::signedIn);
        f.server.route("POST", "/auth/login", FakeReply::json(401, R"({"message":"نه"})"));
        QQuickItem* password = f.passwordInput();
        QVERIFY(password);
        QVERIFY(password->property("inputMethodHints").toInt() & Qt::ImhSensitiveData);
        f.login()->setEmail(u"a@b.ir"_s);
        password->setProperty("text", u"secret"_s);
        f.login()->loginPassword();
        QTRY_COMPARE_WITH_TIMEOUT(f.login()->error(), u"نه"_s, 30000);
        QCOMPARE(password->property("text").toString(), QString());

        f.server.route("POST", "/auth/login", FakeReply::json(200, kTokens));
        f.server.route("GET", "/profile/me", FakeReply::json(200, R"({"username":"sara"})"));
        password->setProperty("text", u"secret"_s);
        f.login()->loginPassword();
        QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, 30000);
        QCOMPARE(f.session.tokens()->accessToken, u"a1"_s);
    }

    // Enter in the e-mail field moves on to the password field.
    void enterMovesFromEmailToPassword() {
        Fixture f(1240);
        QVERIFY(f.show(1240));
        QQuickItem* email = nullptr;
        for (auto* item : f.screen->findChildren<QQuickItem*>(u"input"_s)) {
            if (item->hasActiveFocus()) {
                email = item;
            }
        }
        QVERIFY(email);
        QTest::keyClick(&f.window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(f.passwordInput()->hasActiveFocus(), 30000);
    }

    void codeStepAndViewsLoad() {
        Fixture f(1240);
        f.server.route("POST", "/auth/otp/request", FakeReply::json(200, "{}"));
        f.login()->setTab(1);
        f.login()->setPhone(u"09121234567"_s);
        f.login()->sendOtp();
        QTRY_VERIFY_WITH_TIMEOUT(f.login()->codeSent(), 30000);
        // The cells spread over the form's whole width.
        QTRY_VERIFY_WITH_TIMEOUT(f.shown(u"cells"_s) != nullptr, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(f.shown(u"cells"_s)->width(), 380.0, 30000);

        // Every form that left is deleted once its view has faded out, and none is read after.
        QList<QPointer<QObject>> left;
        for (void (AuthScreenModel::*show)() :
             {&AuthScreenModel::showRegister, &AuthScreenModel::showLogin,
              &AuthScreenModel::showForgot, &AuthScreenModel::showLogin}) {
            left.append(f.model()->form());
            (f.model()->*show)();
        }
        // A browser that does not open.
        f.browser.answer = false;
        left.append(f.model()->form());
        f.model()->startSteam();
        QTRY_COMPARE_WITH_TIMEOUT(f.model()->error(), u"مرورگر باز نشد؛ دوباره تلاش کن."_s, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(left.begin(), left.end(), [](const auto& form) { return !form; }), 30000);
    }

    // A form fading out on a loaded machine outlasts the time its model was once given: the
    // model lives until its view is gone, and the view never reads a deleted model. Each way a
    // form leaves the panel.
    void aLeftFormLivesUntilItsViewIsGone_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("login for registration") << u"login"_s << u"register"_s;
        QTest::newRow("registration for login") << u"register"_s << u"login"_s;
        QTest::newRow("reset for login") << u"forgot"_s << u"login"_s;
    }
    void aLeftFormLivesUntilItsViewIsGone() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ManualAnimationDriver driver;
        Fixture f(1240);
        const auto go = [&f](const QString& view) {
            if (view == u"register"_s) {
                f.model()->showRegister();
            } else if (view == u"forgot"_s) {
                f.model()->showForgot();
            } else {
                f.model()->showLogin();
            }
        };
        go(from);
        const QPointer<QObject> left = f.model()->form();
        const QPointer<QQuickItem> view = f.viewOf(left);
        QVERIFY(left && view);
        driver.advanceBy(1000);  // the form's entrance
        QQuickItem* slot = view->parentItem();
        while (slot != nullptr && !slot->property("leaving").isValid()) {
            slot = slot->parentItem();
        }
        QVERIFY(slot);
        QCOMPARE(slot->property("progress").toReal(), 1.0);
        go(to);
        QVERIFY(f.model()->form() != left);
        driver.advanceBy(100);

        // Held mid-fade past the moment a left form was once deleted, however its view fared.
        korvane::test::letPeriodsPass(AuthTiming{}.formRetire * 11 / 10, 1);
        QVERIFY(view);
        QVERIFY(left);

        for (int step = 0; step < 100 && view; ++step) {
            driver.advanceBy(50);
            // The switcher destroys the old form's slot later.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!view);
        QTRY_VERIFY_WITH_TIMEOUT(!left, 30000);
    }
};

QTEST_MAIN(AuthViewsTest)
#include "tst_auth_views.moc"
