#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <korvane/plugins/plugins.h>

#include <algorithm>
#include <memory>

#include "../app_flow/app_flow_fixture.h"
#include "channels.h"
#include "core/channels/host_channels.h"
#include "core/theme/palette_scope.h"
#include "features/theme_picker/mini_launcher.h"
#include "visual_tree.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using Stage = AppFlowModel::Stage;

namespace {

// The start-up flow of a first run in a window: no theme confirmed, no stored tokens, so the
// boot ends on the picker.
struct FirstRun {
    Fixture f{false, Refresh::noToken};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> flow;
    AppFlowModel* model = nullptr;

    explicit FirstRun(const QString& storedTheme = {}) {
        if (!storedTheme.isEmpty()) {
            f.prefs->setString(u"launcher.theme"_s, storedTheme);
            f.theme = std::make_unique<ThemeController>(*f.prefs);
        }
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine,
                                QUrl(u"qrc:/qt/qml/Korvane/App/features/app_flow/AppFlow.qml"_s));
        flow.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"theme"_s, QVariant::fromValue(f.theme.get())},
             {u"session"_s, QVariant::fromValue(f.session.get())},
             {u"updater"_s, QVariant::fromValue<QObject*>(nullptr)},
             {u"services"_s, QVariant::fromValue(f.host.services.get())}})));
        if (!flow) {
            qWarning() << component.errorString();
            return;
        }
        // The module's types are registered once it has been loaded.
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(f.theme.get());
        flow->setParentItem(window.contentItem());
        flow->setSize(QSizeF(1240, 790));
        window.resize(1240, 790);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            flow.reset();
            return;
        }
        model = flow->property("flowModel").value<AppFlowModel*>();
    }

    // Waits for the picker and for its entrance to end.
    bool pickerShown() {
        return QTest::qWaitFor(
            [this] {
                return model->stage() == Stage::Picker && cards().size() == 5 &&
                       item("continueButton") != nullptr && entrancesEnded(flow.get());
            },
            30000);
    }
    QQuickItem* item(const char* name) const {
        const QList<QQuickItem*> found = itemsNamed(flow.get(), QString::fromLatin1(name));
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    QList<QQuickItem*> cards() const { return itemsNamed(flow.get(), u"themeCard"_s); }
    QString continueLabel() const { return item("continueButton")->property("label").toString(); }
    void click(QQuickItem* target) {
        const QPointF centre(target->width() / 2, target->height() / 2);
        QTest::mouseClick(&window, Qt::LeftButton, {}, target->mapToScene(centre).toPoint());
    }
    double badgeScale(int card) const {
        return itemsNamed(cards()[card], u"badge"_s).constFirst()->scale();
    }
};

}  // namespace

class TstThemePicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A card applies and stores its theme at once without confirming it, badges itself and
    // renames the button; continue confirms it and the flow moves on to sign-in.
    void cardPreviewsAndContinueConfirms() {
        FirstRun run;
        QVERIFY(run.model);
        QVERIFY(run.pickerShown());
        QCOMPARE(run.continueLabel(), u"ادامه با تم «رسمی کوروان»"_s);
        QCOMPARE(run.badgeScale(0), 1.0);

        // Hover lifts an unselected card and widens its miniature's drift; leaving lowers it.
        QQuickItem* hovered = run.cards()[3];
        QQuickItem* miniature = itemsNamed(hovered, u"miniature"_s).constFirst();
        QVERIFY(!miniature->property("animate").toBool());
        QTest::mouseMove(&run.window, hovered->mapToScene(QPointF(100, 100)).toPoint());
        QVERIFY(miniature->property("animate").toBool());
        QTRY_COMPARE(hovered->property("lift").toDouble(), -10.0);
        QTest::mouseMove(&run.window, QPoint(5, 700));
        QVERIFY(!miniature->property("animate").toBool());
        QTRY_COMPARE(hovered->property("lift").toDouble(), 0.0);

        run.click(run.cards()[2]);
        QCOMPARE(run.f.theme->id(), ThemeId::greenBlack);
        QCOMPARE(run.f.prefs->string(u"launcher.theme"_s), std::optional(u"greenBlack"_s));
        QVERIFY(!run.f.theme->chosen());
        QCOMPARE(run.continueLabel(), u"ادامه با تم «سبز و سیاه»"_s);
        QTRY_COMPARE(run.badgeScale(2), 1.0);
        QTRY_COMPARE(run.badgeScale(0), 0.0);
        QCOMPARE(run.model->stage(), Stage::Picker);

        run.click(run.item("continueButton"));
        QVERIFY(run.f.theme->chosen());
        QCOMPARE(run.f.theme->id(), ThemeId::greenBlack);
        QTRY_COMPARE(run.model->stage(), Stage::Auth);
    }

    // Continuing without a click confirms the theme that is current.
    void continueConfirmsCurrent_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ThemeId>("confirmed");
        QTest::newRow("nothing stored") << QString() << ThemeId::official;
        QTest::newRow("clicked in an earlier run") << u"purple"_s << ThemeId::purple;
    }
    void continueConfirmsCurrent() {
        QFETCH(QString, stored);
        QFETCH(ThemeId, confirmed);
        FirstRun run(stored);
        QVERIFY(run.model);
        QVERIFY(run.pickerShown());
        run.click(run.item("continueButton"));
        QVERIFY(run.f.theme->chosen());
        QCOMPARE(run.f.prefs->boolean(u"launcher.themeChosen"_s), std::optional(true));
        QCOMPARE(run.f.theme->id(), confirmed);
        QTRY_COMPARE(run.model->stage(), Stage::Auth);
    }

    // The title size steps at a width of 1000; a narrow window wraps the cards into centred
    // rows, the first card at the right. One run goes through the widths.
    void layoutFollowsWidth() {
        struct Case {
            int width;
            int titleSize;
            int rows;
        };
        const Case cases[] = {{1240, 42, 1}, {1000, 42, 2}, {999, 34, 2}, {600, 34, 3}};
        FirstRun run;
        QVERIFY(run.model);
        QVERIFY(run.pickerShown());
        for (const Case& c : cases) {
            run.flow->setWidth(c.width);
            QTRY_COMPARE(run.item("title")->property("size").toInt(), c.titleSize);
            const QList<QQuickItem*> cards = run.cards();
            QList<double> rowTops;
            double left = 1e9, right = -1e9;
            for (QQuickItem* card : cards) {
                // Where its place in the rows is; the selected card itself stands lifted.
                const QPointF top = card->parentItem()->mapToScene(QPointF(0, 0));
                if (!rowTops.contains(std::round(top.y()))) {
                    rowTops.append(std::round(top.y()));
                }
                left = std::min(left, top.x());
                right = std::max(right, top.x() + card->width());
            }
            QCOMPARE(rowTops.size(), c.rows);
            QVERIFY(std::abs((left + right) / 2 - c.width / 2.0) < 2);
            QVERIFY(cards[0]->parentItem()->mapToScene(QPointF(0, 0)).x() >
                    cards[1]->parentItem()->mapToScene(QPointF(0, 0)).x());
        }
        // The column fits a wide window; a window too low for it lets it scroll.
        QQuickItem* scroller = run.item("scroller");
        run.flow->setWidth(1240);
        QTRY_COMPARE(scroller->property("contentHeight").toDouble(), scroller->height());
        run.flow->setHeight(500);
        QTRY_VERIFY(scroller->property("contentHeight").toDouble() > scroller->height());
    }

    // Scrolled under the title bar, the picker is cut off at the stage's top: a click on the
    // title bar never reaches the card drawn beneath it.
    void titleBarStaysAboveTheScrolledPicker() {
        FirstRun run;
        QVERIFY(run.model);
        QVERIFY(run.pickerShown());
        run.window.resize(980, 680);
        run.flow->setSize(QSizeF(980, 680));
        QQuickItem* scroller = run.item("scroller");
        QTRY_VERIFY(scroller->property("contentHeight").toDouble() > scroller->height());
        // At the end, the first row of cards runs up under the title bar (44 px high).
        scroller->setProperty("contentY",
                              scroller->property("contentHeight").toReal() - scroller->height());
        QQuickItem* card = run.cards()[1];
        const QRectF area = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QVERIFY(area.top() < 0 && area.bottom() > 100);

        // A double click there toggles maximise, which the host hears once the bar took it.
        QStringList hostCalls;
        engine::ChannelRegistry channels;
        channels.setHandler(
            QString::fromLatin1(plugins::kWindowManager),
            [&hostCalls](const QString& method, const QVariant&, engine::ChannelReply* reply) {
                hostCalls.append(method);
                reply->succeed(method == u"isMaximized"_s ? QVariant(false) : QVariant());
            });
        setHostChannels(run.engine, channels);
        QTest::mouseDClick(&run.window, Qt::LeftButton, {}, QPoint(int(area.center().x()), 22));
        QTRY_VERIFY_WITH_TIMEOUT(hostCalls.contains(u"maximize"_s), 30000);
        QCOMPARE(run.f.theme->id(), ThemeId::official);
        QTest::mouseClick(&run.window, Qt::LeftButton, {}, QPoint(int(area.center().x()), 80));
        QTRY_COMPARE(run.f.theme->id(), ThemeId::greenWhite);
    }

    // The miniature's glows drift 3 px, or 9 px while its card is hovered or selected.
    void miniatureDrift_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("animate");
        QTest::addColumn<double>("drift");
        QTest::newRow("rest") << 0.0 << true << 0.0;
        QTest::newRow("quarter, calm") << 0.25 << false << 3.0;
        QTest::newRow("quarter, lifted") << 0.25 << true << 9.0;
        QTest::newRow("three quarters, lifted") << 0.75 << true << -9.0;
    }
    void miniatureDrift() {
        QFETCH(double, t);
        QFETCH(bool, animate);
        QFETCH(double, drift);
        QVERIFY(std::abs(MiniLauncher::drift(t, animate) - drift) < 1e-9);
    }
};

QTEST_MAIN(TstThemePicker)
#include "tst_theme_picker.moc"
