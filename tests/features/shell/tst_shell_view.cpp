#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <manual_animation_driver.h>
#include <visual_tree.h>

#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "shell_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kNotifications = R"({"items":[
  {"type":"friend_request","title":"t1","message":"m1","seenAt":null,
   "createdAt":"2026-12-13T10:00:00Z"},
  {"type":"chat","title":"t2","message":"m2","seenAt":null},
  {"type":"system","title":"t3","message":"","seenAt":"2026-12-13T10:00:00Z"},
  {"type":"mission","title":"t4","message":"m4","seenAt":"2026-12-13T10:00:00Z"},
  {"type":"x","title":"t5","message":"m5","seenAt":"2026-12-13T10:00:00Z"}],"total":5})";

// The shell's view in a window of the launcher's size.
struct ShellView : ShellFixture {
    ThemeController theme{*prefs};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;

    ShellView() {
        server.route("GET", "/notifications/mine", FakeReply::json(200, kNotifications));
        server.route("POST", "/notifications/mine/seen", FakeReply::json(200, "{}"));
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine,
                                QUrl(u"qrc:/qt/qml/Korvane/App/features/shell/AppShell.qml"_s));
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"model"_s, QVariant::fromValue(shell.get())}})));
        if (!view) {
            qWarning() << component.errorString();
            return;
        }
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&theme);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1240, 746));
        window.resize(1240, 746);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            view.reset();
        }
    }

    QQuickItem* named(const QString& name) const {
        const QList<QQuickItem*> found = itemsNamed(window.contentItem(), name);
        return found.isEmpty() ? nullptr : found.last();
    }
};

}  // namespace

class TstShellView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A QML error in any view of the shell fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(u"\\.qml:\\d+"_s)); }

    // The shell and its dashboard bring in none of the controls' libraries (3 MB resident); the
    // bell's panel does, when it opens. First of the tests: a later one may load them.
    void controlsLoadWithTheBellsPanelOnly() {
        const auto controlsLoaded = [] {
            return qmlTypeId("QtQuick.Templates", 2, 0, "ScrollBar") >= 0;
        };
        QVERIFY(!controlsLoaded());
        ShellView v;
        QVERIFY(v.view);
        QTRY_VERIFY_WITH_TIMEOUT(!itemsNamed(v.window.contentItem(), u"card"_s).isEmpty(), 30000);
        // At rest: every card loaded and in place.
        QTRY_VERIFY_WITH_TIMEOUT(entrancesEnded(v.view.get()), 30000);
        QVERIFY(allAnswered(v.http));
        QVERIFY(!controlsLoaded());
        QMetaObject::invokeMethod(v.named(u"bell"_s), "tapped");
        QVERIFY(controlsLoaded());
    }

    // The highlight slides from the dashboard to the library with an overshoot; the title
    // follows; a coming-soon entry moves nothing. The slide is stepped by hand.
    void highlightAndTitleFollowTheIndex() {
        ManualAnimationDriver driver;
        ShellView v;
        QVERIFY(v.view);
        QQuickItem* highlight = v.named(u"highlight"_s);
        QVERIFY(highlight);
        QCOMPARE(highlight->y(), 0.0);
        qreal furthest = 0;
        QObject watching;
        connect(highlight, &QQuickItem::yChanged, &watching,
                [&] { furthest = std::max(furthest, highlight->y()); });
        v.shell->select(2);
        for (int step = 0; step < 200 && !(highlight->y() == 112.0 && furthest > 112.0); ++step) {
            driver.advanceBy(16);
        }
        QCOMPARE(highlight->y(), 112.0);
        QVERIFY(furthest > 112.0);
        QCOMPARE(v.named(u"title"_s)->property("text").toString(),
                 u"کتابخانه‌ی بازی‌ها"_s);
        v.shell->select(4);
        driver.advanceBy(1000);
        QCOMPARE(highlight->y(), 112.0);
    }

    // Down to the launcher's minimum window (980 x 680, the stage 636 high) every entry, the
    // three links, the version row and the user card show without scrolling; from a window of
    // 760 up the sidebar keeps its full sizes (rows 50 high, 56 apart).
    void sidebarShowsWholeDownToTheMinimumWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fullSizes");
        QTest::newRow("default window") << QSize(1240, 746) << true;
        QTest::newRow("full sizes from 760") << QSize(1240, 716) << true;
        QTest::newRow("minimum window") << QSize(980, 636) << false;
    }

    void sidebarShowsWholeDownToTheMinimumWindow() {
        QFETCH(QSize, size);
        QFETCH(bool, fullSizes);
        ShellView v;
        QVERIFY(v.view);
        v.view->setSize(size);
        v.window.resize(size);
        QQuickItem* box = v.named(u"sidebarBox"_s);
        QQuickItem* card = v.named(u"userCard"_s);
        // Columns and rows lay out before a frame is drawn.
        QSignalSpy frames(&v.window, &QQuickWindow::frameSwapped);
        QTRY_COMPARE_WITH_TIMEOUT(box->height(), size.height() - 20.0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 2, 30000);
        const auto top = [](const QQuickItem* item) { return item->mapToScene({0, 0}).y(); };
        const auto bottom = [](const QQuickItem* item) {
            return item->mapToScene({0, item->height()}).y();
        };
        const QList<QQuickItem*> buttons = itemsNamed(box, u"navButton"_s);
        const QList<QQuickItem*> links = itemsNamed(box, u"sideLink"_s);
        QCOMPARE(buttons.size(), 6);
        QCOMPARE(links.size(), 3);
        for (const QQuickItem* row : buttons + links + itemsNamed(box, u"versionRow"_s)) {
            QVERIFY(top(row) >= top(box));
            QVERIFY(bottom(row) <= top(card));
        }
        QVERIFY(bottom(card) <= bottom(box));
        // Nothing to scroll: no bar, or one made while the window shrank, hidden again.
        const QQuickItem* bar = v.named(u"sidebarScrollBar"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!bar || bar->property("policy").toInt() == 1,
                                 30000);  // Qt::ScrollBarAlwaysOff
        QCOMPARE(buttons[0]->height(), fullSizes ? 50.0 : 46.0);
        QCOMPARE(buttons[1]->y() - buttons[0]->y(), fullSizes ? 56.0 : 50.0);
        v.shell->select(1);
        QTRY_COMPARE_WITH_TIMEOUT(v.named(u"highlight"_s)->y(), buttons[1]->y(), 30000);
    }

    // Below the minimum window the sidebar scrolls, and a scroll bar shows it; made once, the
    // bar follows the overflow.
    void lowWindowShowsTheSidebarScrolls() {
        ShellView v;
        QVERIFY(v.view);
        const auto bar = [&v] { return v.named(u"sidebarScrollBar"_s); };
        QTRY_VERIFY_WITH_TIMEOUT(entrancesEnded(v.view.get()), 30000);
        QVERIFY(!bar());
        const int alwaysOff = 1;  // Qt::ScrollBarAlwaysOff
        const int alwaysOn = 2;
        v.view->setSize(QSizeF(980, 560));
        v.window.resize(980, 560);
        QTRY_VERIFY_WITH_TIMEOUT(bar() && bar()->property("policy").toInt() == alwaysOn, 30000);
        QVERIFY(bar()->isVisible());
        QCOMPARE(bar()->property("topPadding").toReal(), 16.0);
        v.view->setSize(QSizeF(1240, 746));
        v.window.resize(1240, 746);
        QTRY_COMPARE_WITH_TIMEOUT(bar()->property("policy").toInt(), alwaysOff, 30000);
    }

    // Every page is cut at the top of the page switcher, under the top bar: the library's grid,
    // scrolled, draws nothing over the bar.
    void pagesAreCutBelowTheTopBar() {
        ShellView v;
        QVERIFY(v.view);
        v.shell->select(2);
        QQuickItem* grid = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((grid = v.named(u"libraryGrid"_s)) != nullptr, 30000);
        const QQuickItem* bar = v.named(u"topBar"_s);
        const qreal barBottom = bar->mapToScene({0, bar->height()}).y();
        QQuickItem* cut = grid->parentItem();
        while (cut != nullptr && !cut->clip()) {
            cut = cut->parentItem();
        }
        QVERIFY(cut);
        QTRY_COMPARE_WITH_TIMEOUT(cut->mapToScene({0, 0}).y(), barBottom, 30000);
    }

    // The bell's badge shows the unseen count; a name that looks like markup shows as written.
    void badgeAndPlainName() {
        ShellView v;
        QVERIFY(v.view);
        QQuickItem* badge = v.named(u"badge"_s);
        QVERIFY(badge);
        QTRY_VERIFY_WITH_TIMEOUT(badge->isVisible(), 30000);
        QCOMPARE(itemsNamed(badge, u"badgeText"_s).first()->property("text").toString(), u"۷"_s);
        UserProfile profile;
        profile.displayName = u"<img src=\"http://127.0.0.1:1/x.png\"><b>sara</b>"_s;
        v.session.setProfile(profile, v.session.currentSignIn());
        QQuickItem* name = v.named(u"userName"_s);
        QCOMPARE(name->property("text").toString(), *profile.displayName);
        QCOMPARE(name->property("textFormat").toInt(), 0);
    }

    // The panel lists the notifications (the unread ones tinted), clears the badge once the
    // marking succeeded, and a press outside it closes it.
    void notificationsPanel() {
        ShellView v;
        QVERIFY(v.view);
        QTRY_COMPARE_WITH_TIMEOUT(v.shell->badgeText(), u"۷"_s, 30000);
        QMetaObject::invokeMethod(v.named(u"bell"_s), "tapped");
        QTRY_COMPARE_WITH_TIMEOUT(itemsNamed(v.window.contentItem(), u"notificationBox"_s).size(),
                                  5, 30000);
        const QList<QQuickItem*> boxes = itemsNamed(v.window.contentItem(), u"notificationBox"_s);
        const QColor unread = boxes[0]->property("color").value<QColor>();
        QCOMPARE(boxes[1]->property("color").value<QColor>(), unread);
        QVERIFY(boxes[2]->property("color").value<QColor>() != unread);
        QVERIFY(!itemsNamed(v.window.contentItem(), u"notificationMessage"_s)[2]->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(v.shell->badgeText(), QString(), 30000);
        QVERIFY(!v.named(u"badge"_s)->isVisible());

        // The age stands at the start edge (the right), under the title.
        const QQuickItem* title = itemsNamed(v.window.contentItem(), u"notificationTitle"_s)[0];
        const QQuickItem* age = itemsNamed(v.window.contentItem(), u"notificationAge"_s)[0];
        const qreal titleRight = title->mapToScene(QPointF(title->width(), 0)).x();
        QCOMPARE(age->mapToScene(QPointF(age->width(), 0)).x(), titleRight);
        QCOMPARE(age->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));

        QTest::mouseClick(&v.window, Qt::LeftButton, {}, QPoint(800, 600));
        QTRY_COMPARE_WITH_TIMEOUT(itemsNamed(v.window.contentItem(), u"notificationBox"_s).size(),
                                  0, 30000);
    }

    // A button's tip is made at the first hover, shows its text while the pointer is on the
    // button and hides when it leaves.
    void tipIsMadeAtTheFirstHover() {
        ShellView v;
        QVERIFY(v.view);
        QQuickItem* button = v.named(u"signOut"_s);
        QVERIFY(button);
        const auto tip = [button]() -> QObject* {
            for (QObject* child : button->findChildren<QObject*>()) {
                if (QString::fromLatin1(child->metaObject()->className())
                        .startsWith("AppToolTip"_L1)) {
                    return child;
                }
            }
            return nullptr;
        };
        QVERIFY(!tip());
        const QPointF centre(button->width() / 2, button->height() / 2);
        QTest::mouseMove(&v.window, button->mapToScene(centre).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(tip() && tip()->property("visible").toBool(), 30000);
        QVERIFY(!button->property("toolTip").toString().isEmpty());
        QCOMPARE(tip()->property("text"), button->property("toolTip"));
        QTest::mouseMove(&v.window, QPoint(800, 400));
        QTRY_VERIFY_WITH_TIMEOUT(!tip()->property("visible").toBool(), 30000);
    }
};

QTEST_MAIN(TstShellView)
#include "tst_shell_view.moc"
