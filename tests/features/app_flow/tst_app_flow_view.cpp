#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app_flow_fixture.h"
#include "core/theme/palette_scope.h"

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

bool compiled(const QQuickItem& flow, Stage stage) {
    return flow.property("stageComponents")
        .value<QJSValue>()
        .hasOwnProperty(QString::number(static_cast<int>(stage)));
}

}  // namespace

class TstAppFlowView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Stages cross-fade, each showing is built afresh, and a theme change rebuilds nothing.
    void stagesCrossFadeAndKeepTheirViews() {
        Fixture f(true, Refresh::good);
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> flow = makeFlow(engine, f);
        QVERIFY(flow);
        auto* scope =
            engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"));
        auto* model = flow->property("flowModel").value<AppFlowModel*>();
        QVERIFY(model);

        QCOMPARE(stageSlots(*flow).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Home, 3000);
        QList<QQuickItem*> fading = stageSlots(*flow);
        QCOMPARE(fading.size(), 2);
        QVERIFY(!fading.first()->isEnabled());
        QVERIFY(fading.last()->isEnabled());
        QTRY_COMPARE(stageSlots(*flow).size(), 1);
        const QPointer<QQuickItem> home = stageSlots(*flow).first();
        QCOMPARE(home->opacity(), 1.0);
        QCOMPARE(home->scale(), 1.0);

        f.theme->select(ThemeId::redWhite);
        QTRY_VERIFY(!scope->blending());
        QCOMPARE(stageSlots(*flow), QList<QQuickItem*>{home});

        model->signOut();
        QTRY_COMPARE(model->stage(), Stage::Auth);
        QCOMPARE(stageSlots(*flow).size(), 2);
        QTRY_VERIFY(home == nullptr);
        QCOMPARE(stageSlots(*flow).size(), 1);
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

        QTRY_COMPARE_WITH_TIMEOUT(model->stage(), Stage::Picker, 3000);
        QTRY_VERIFY(compiled(*flow, Stage::Auth));
        QVERIFY(!compiled(*flow, Stage::Home));

        f.theme->markChosen();
        model->pickerContinue();
        QCOMPARE(model->stage(), Stage::Auth);
        // At rest, past the fade after which the stages ahead compile.
        QTest::qWait(900);
        QVERIFY(!compiled(*flow, Stage::Home));
        // A press on the sign-in screen, in its margin beside the form.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(8, 740));
        QTRY_VERIFY(compiled(*flow, Stage::Home));
    }
};

QTEST_MAIN(TstAppFlowView)
#include "tst_app_flow_view.moc"
