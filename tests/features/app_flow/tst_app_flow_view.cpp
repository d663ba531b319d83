#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <let_periods_pass.h>
#include <manual_animation_driver.h>
#include <visual_tree.h>

#include "app_flow_fixture.h"
#include "core/theme/palette_scope.h"
#include "features/auth/auth_screen_model.h"
#include "features/auth/login_form_model.h"
#include "features/shell/shell_model.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using Stage = AppFlowModel::Stage;

namespace {

// The stage views on screen: the slots of the cross-fade, outgoing ones first.
QList<QQuickItem*> stageSlots(QQuickItem& flow) {
    auto* stages = flow.findChild<QQuickItem*>(u"stages"_s);
    return stages != nullptr ? stages->childItems() : QList<QQuickItem*>{};
}

// The flow view over the fixture's session and theme, its palette scope following the theme.
std::unique_ptr<QQuickItem> makeFlow(QQmlEngine& engine, Fixture& f) {
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine,
                            QUrl(u"qrc:/qt/qml/Korvane/App/features/app_flow/AppFlow.qml"_s));
    std::unique_ptr<QQuickItem> flow(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"theme"_s, QVariant::fromValue(f.theme.get())},
             {u"session"_s, QVariant::fromValue(f.session.get())},
             {u"updater"_s, QVariant::fromValue<QObject*>(nullptr)},
             {u"services"_s, QVariant::fromValue(f.host.services.get())}})));
    if (flow == nullptr) {
        qWarning() << component.errorString();
        return flow;
    }
    flow->setSize(QSizeF(1240, 750));
    engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
        ->setController(f.theme.get());
    return flow;
}

// Every warning of the process while it lives, QML's included.
class WarningLog {
public:
    WarningLog() {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type != QtDebugMsg && type != QtInfoMsg) {
                    lines().append(message);
                }
            });
    }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList all;
        return all;
    }

private:
    QtMessageHandler previous_;
};

// Runs the held animations until the stage's cross-fade has ended.
bool fadeEnds(ManualAnimationDriver& driver, QQuickItem& flow) {
    for (int step = 0; step < 100 && stageSlots(flow).size() > 1; ++step) {
        driver.advanceBy(50);
        // The switcher destroys the old stage's slot later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return stageSlots(flow).size() == 1;
}

// Until the moment a stage's model was once deleted after it left, however its view fared.
void pastTheOldRetireDeadline() {
    korvane::test::letPeriodsPass(AppFlowModel::kRetireAfter * 11 / 10, 1);
}

// The text of the stage's item of that name; empty when there is none.
QString shownText(QQuickItem& stage, const QString& name) {
    const QList<QQuickItem*> items = itemsNamed(&stage, name);
    return items.isEmpty() ? QString() : items.first()->property("text").toString();
}

// Whether the stage shown stands alone and in place, the cross-fade over.
bool stageAtRest(QQuickItem& flow) {
    const QList<QQuickItem*> shown = stageSlots(flow);
    return shown.size() == 1 && shown.first()->property("progress").toReal() == 1.0;
}

// Whether the stages ahead are still to compile after the last switch.
bool compilingAfterFade(const QQuickItem& flow) {
    const auto* timer = flow.findChild<QObject*>(u"compileAfterFade"_s);
    return timer == nullptr || timer->property("running").toBool();
}

bool compiled(const QQuickItem& flow, Stage stage) {
    return flow.property("stageComponents")
        .value<QJSValue>()
        .hasOwnProperty(QString::number(static_cast<int>(stage)));
}

}  // namespace

class TstAppFlowView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Stages cross-fade, each showing is built afresh, and a theme change rebuilds nothing. The
    // fades are held, so a busy machine's late frames cannot end one before it is seen.
    void stagesCrossFadeAndKeepTheirViews() {
        Fixture f(true, Refresh::good);
        ManualAnimationDriver driver;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> flow = makeFlow(engine, f);
        QVERIFY(flow);
        auto* scope =
            engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"));
        auto* model = flow->property("flowModel").value<AppFlowModel*>();
        QVERIFY(model);

        QCOMPARE(stageSlots(*flow).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Home, 30000);
        QList<QQuickItem*> fading = stageSlots(*flow);
        QCOMPARE(fading.size(), 2);
        QVERIFY(!fading.first()->isEnabled());
        QVERIFY(fading.last()->isEnabled());
        QVERIFY(fadeEnds(driver, *flow));
        const QPointer<QQuickItem> home = stageSlots(*flow).first();
        QCOMPARE(home->opacity(), 1.0);
        QCOMPARE(home->scale(), 1.0);

        f.theme->select(ThemeId::redWhite);
        for (int step = 0; step < 100 && scope->blending(); ++step) {
            driver.advanceBy(50);
        }
        QVERIFY(!scope->blending());
        QCOMPARE(stageSlots(*flow), QList<QQuickItem*>{home});

        model->signOut();
        QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Auth, 30000);
        QCOMPARE(stageSlots(*flow).size(), 2);
        QVERIFY(fadeEnds(driver, *flow));
        QTRY_VERIFY_WITH_TIMEOUT(home == nullptr, 30000);
    }

    // A stage fading out on a loaded machine outlasts the time its model was once given: the
    // model lives until its view is gone, no view reads a deleted model, and the user card and
    // the dashboard's hero keep the user's name while the shell fades after a sign-out.
    void signingInAndOutWarnsOfNothing() {
        WarningLog warnings;
        Fixture f(true, Refresh::good);
        f.server.route("POST", "/auth/login",
                       FakeReply::json(200, R"({"accessToken":"a3","refreshToken":"r3"})"));
        ManualAnimationDriver driver;
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> flow = makeFlow(engine, f);
        QVERIFY(flow);
        auto* model = flow->property("flowModel").value<AppFlowModel*>();
        QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Home, 30000);
        QVERIFY(fadeEnds(driver, *flow));

        for (int round = 0; round < 3; ++round) {
            const QPointer<ShellModel> shell = qobject_cast<ShellModel*>(model->stageModel());
            QVERIFY(shell);
            QQuickItem& shown = *stageSlots(*flow).first();
            QTRY_COMPARE_WITH_TIMEOUT(shownText(shown, u"userName"_s), u"sara"_s, 30000);
            QTRY_COMPARE_WITH_TIMEOUT(shownText(shown, u"heroName"_s), u"sara"_s, 30000);
            if (round == 1) {
                // The library page fades out with the shell this time.
                shell->select(2);
                driver.advanceBy(1000);
                QTRY_VERIFY_WITH_TIMEOUT(
                    !itemsNamed(stageSlots(*flow).first(), u"libraryGrid"_s).isEmpty(), 30000);
            }
            shell->signOut();
            QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Auth, 30000);
            driver.advanceBy(300);
            pastTheOldRetireDeadline();
            QCOMPARE(shownText(shown, u"userName"_s), u"sara"_s);
            if (round != 1) {
                QCOMPARE(shownText(shown, u"heroName"_s), u"sara"_s);
            }
            QVERIFY2(WarningLog::lines().isEmpty(), qPrintable(WarningLog::lines().join(u'\n')));
            QVERIFY(shell);
            QVERIFY(fadeEnds(driver, *flow));
            QTRY_VERIFY_WITH_TIMEOUT(shell == nullptr, 30000);

            const QPointer<AuthScreenModel> auth =
                qobject_cast<AuthScreenModel*>(model->stageModel());
            QVERIFY(auth);
            auto* login = qobject_cast<LoginFormModel*>(auth->form());
            QVERIFY(login);
            login->setEmail(u"sara@example.com"_s);
            login->setPassword(u"pw"_s);
            login->loginPassword();
            QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Home, 30000);
            driver.advanceBy(300);
            pastTheOldRetireDeadline();
            QVERIFY2(WarningLog::lines().isEmpty(), qPrintable(WarningLog::lines().join(u'\n')));
            QVERIFY(auth);
            QVERIFY(fadeEnds(driver, *flow));
            QTRY_VERIFY_WITH_TIMEOUT(auth == nullptr, 30000);
        }
        QVERIFY2(WarningLog::lines().isEmpty(), qPrintable(WarningLog::lines().join(u'\n')));
    }

    // Once the first frames are drawn the later stages compile ahead of need, but a first run
    // without a session leaves the shell until the user is at the sign-in screen.
    void shellCompilesOnceTheUserIsAtSignIn() {
        Fixture f(false, Refresh::noToken);
        QQmlEngine engine;
        QQuickWindow window;
        std::unique_ptr<QQuickItem> flow = makeFlow(engine, f);
        QVERIFY(flow);
        flow->setParentItem(window.contentItem());
        auto* model = flow->property("flowModel").value<AppFlowModel*>();
        window.resize(1240, 750);
        window.show();

        QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Picker, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(compiled(*flow, Stage::Auth), 30000);
        QVERIFY(!compiled(*flow, Stage::Home));

        f.theme->markChosen();
        model->pickerContinue();
        QCOMPARE(model->stage(), Stage::Auth);
        // At rest, and past the fade after which the stages ahead compile: a press lands on the
        // screen at its full size.
        QTRY_VERIFY_WITH_TIMEOUT(stageAtRest(*flow) && !compilingAfterFade(*flow), 30000);
        QVERIFY(!compiled(*flow, Stage::Home));
        // A press on the sign-in screen, in its margin beside the form.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(8, 740));
        QTRY_VERIFY_WITH_TIMEOUT(compiled(*flow, Stage::Home), 30000);
    }
};

QTEST_MAIN(TstAppFlowView)
#include "tst_app_flow_view.moc"
