#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <platform.h>
#include <visual_tree.h>

#include <algorithm>
#include <cmath>

#include "dashboard_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

namespace {

// Every card's panel on the page: its data, placeholder and error views.
int shownPanels(QQuickItem* page, const QString& view) {
    int shown = 0;
    for (QQuickItem* item : itemsNamed(page, view)) {
        shown += item->property("active").toBool() ? 1 : 0;
    }
    return shown;
}

// Whether a card shows its data, and only that: a card built anew shows its own data once the
// one it replaced is gone.
bool showsData(QQuickItem* card) {
    const QList<QQuickItem*> views = itemsNamed(card, u"dataView"_s);
    return views.size() == 1 && views.first()->property("active").toBool() &&
           shownPanels(card, u"loadingView"_s) == 0;
}

// The page's scrolling view.
QQuickItem* scrollerOf(QQuickItem* page) {
    for (QQuickItem* child : page->childItems()) {
        if (child->inherits("QQuickFlickable")) {
            return child;
        }
    }
    return nullptr;
}

// Items named `name` are hidden only out of the scrolled view. Returns how many are hidden
// while what holds them is shown, or -1 when one of them lies in view.
int hiddenAt(QQuickItem* page, QQuickItem* scroller, qreal contentY, const QString& name) {
    scroller->setProperty("contentY", contentY);
    const QRectF view(0, 0, scroller->width(), scroller->height());
    int hidden = 0;
    for (QQuickItem* item : itemsNamed(page, name)) {
        if (item->isVisible() || !item->parentItem()->isVisible()) {
            continue;
        }
        ++hidden;
        const QRectF box =
            item->mapRectToItem(scroller, QRectF(0, 0, item->width(), item->height()));
        if (box.intersects(view)) {
            qWarning() << "hidden in view:" << name << box << "at" << contentY;
            return -1;
        }
    }
    return hidden;
}

// The page as the shell shows it, `width` wide, over the stand-in platform with the demo
// account signed in.
struct DemoDashboard {
    DashboardFixture f;
    fake::Platform platform{f.server.baseUrl(), u"https://korvane.example"_s};
    QQmlEngine engine;
    QString error;
    std::unique_ptr<QQuickItem> page;
    // What the page is shown in: mirrored when right to left.
    std::unique_ptr<QQuickItem> root;

    explicit DemoDashboard(int width) {
        f.server.setHandler([this](const RecordedRequest& r) { return platform.handle(r); });
        const TokenPair tokens =
            test::waitFor(f.api.login(u"demo@korvane.gg"_s, u"korvane-demo"_s));
        test::waitFor(f.session.setTokens(tokens));
        f.server.clearRequests();
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(
            &engine, QUrl(u"qrc:/qt/qml/Korvane/App/features/dashboard/DashboardPage.qml"_s));
        page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"shell"_s, QVariant::fromValue<QObject*>(nullptr)},
             {u"pageModel"_s, QVariant::fromValue<QObject*>(f.page.get())},
             {u"width"_s, width}})));
        error = component.errorString();
    }

    // Shown, so that the columns lay their cards out; right to left as the launcher's root
    // lays out when asked.
    bool showIn(QQuickWindow& window, int height, bool rightToLeft = false) {
        QQmlComponent holder(&engine);
        holder.setData(QByteArray("import QtQuick\nItem { LayoutMirroring.childrenInherit: true;"
                                  " LayoutMirroring.enabled: ") +
                           (rightToLeft ? "true }" : "false }"),
                       QUrl());
        root.reset(qobject_cast<QQuickItem*>(holder.create()));
        root->setParentItem(window.contentItem());
        page->setHeight(height);
        page->setParentItem(root.get());
        window.resize(int(page->width()), height);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

}  // namespace

// The page as the shell shows it, against the stand-in platform with the demo account.
class DashboardViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsEveryCardAndRebuildsThemAcrossTheBreakpoint() {
        DemoDashboard d(960);
        DashboardFixture& f = d.f;
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickItem* page = d.page.get();
        page->setHeight(750);

        // Seven panels load (hero and quick links load nothing); the demo account checks in.
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(page, u"dataView"_s), 7, 30000);
        QCOMPARE(shownPanels(page, u"errorView"_s), 0);
        QCOMPARE(f.requestsTo("/streak/check-in"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.page->confetti(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(f.requestsTo("/missions/today"), 2, 30000);  // after the check-in
        // A claim reloads the list in place: the other tiles stay the same items.
        QList<QQuickItem*> buttons;
        QTRY_VERIFY_WITH_TIMEOUT((buttons = itemsNamed(page, u"claimButton"_s)).size() >= 2, 30000);
        const QPointer<QQuickItem> first = buttons[0];
        QVERIFY(QMetaObject::invokeMethod(buttons[1], "tap"));
        QTRY_COMPARE_WITH_TIMEOUT(f.requestsTo("/missions/today"), 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(f.page->confetti(), 2, 30000);
        QVERIFY(allAnswered(f.http));
        QVERIFY(first != nullptr);
        QVERIFY(first->isVisible());

        // Below 900 px every card is built anew: each loads again, the check-in too.
        page->setWidth(899);
        QTRY_COMPARE_WITH_TIMEOUT(f.requestsTo("/streak/check-in"), 2, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(page, u"dataView"_s), 7, 30000);
        QCOMPARE(f.page->confetti(), 2);
    }

    // The Steam card's persona name and library line stand at the start, whatever the name's
    // script.
    void steamNameAtTheStart() {
        DemoDashboard d(1200);
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickWindow window;
        QVERIFY(d.showIn(window, 2000, true));
        QTRY_COMPARE_WITH_TIMEOUT(itemsNamed(d.page.get(), u"steamName"_s).size(), 1, 30000);
        QQuickItem* name = itemsNamed(d.page.get(), u"steamName"_s).first();
        QQuickItem* library = itemsNamed(d.page.get(), u"steamLibrary"_s).first();
        QCOMPARE(name->property("text").toString(), u"DemoPlayer"_s);
        QCOMPARE(name->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
        QCOMPARE(library->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    }

    // The first friend of the strip starts where the heading above it does, at the card's start
    // edge; the gap after each friend lies on its end side.
    void friendsStripStartsAtTheHeading() {
        DemoDashboard d(1200);
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickWindow window;
        QVERIFY(d.showIn(window, 2000, true));
        QList<QQuickItem*> friends;
        QTRY_COMPARE_WITH_TIMEOUT((friends = itemsNamed(d.page.get(), u"friend"_s)).size(), 3,
                                  30000);
        QQuickItem* heading = itemsNamed(d.page.get(), u"friendsHeading"_s).first();
        const auto rightEdge = [&d](QQuickItem* item) {
            return item->mapToItem(d.page.get(), QPointF(item->width(), 0)).x();
        };
        QQuickItem* first = *std::max_element(
            friends.begin(), friends.end(),
            [&](QQuickItem* a, QQuickItem* b) { return rightEdge(a) < rightEdge(b); });
        QCOMPARE(rightEdge(first), rightEdge(heading));
    }

    // Stat tiles of one row share one height: the points tile's rank line makes it the
    // tallest.
    void statTilesOfARowShareAHeight() {
        DemoDashboard d(700);
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickWindow window;
        QVERIFY(d.showIn(window, 1400));
        QList<QQuickItem*> tiles;
        QTRY_COMPARE_WITH_TIMEOUT((tiles = itemsNamed(d.page.get(), u"statTile"_s)).size(), 4,
                                  30000);
        // The hint's line is laid out, and then the row, before the next frame.
        QTRY_VERIFY_WITH_TIMEOUT(tiles[0]->implicitHeight() > tiles[1]->implicitHeight(), 30000);
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        QTRY_VERIFY_WITH_TIMEOUT(drawn.size() >= 1, 30000);
        QVERIFY(!tiles[0]->property("hint").toString().isEmpty());
        QCOMPARE(tiles[0]->y(), tiles[1]->y());
        QCOMPARE(tiles[1]->height(), tiles[0]->height());
        QCOMPARE(tiles[2]->y(), tiles[3]->y());
        QCOMPARE(tiles[3]->height(), tiles[2]->height());
    }

    // The page's scroll bar is made the first time it is needed: when the page moves, showing at
    // once and hiding once the page rests, or when the pointer reaches the edge it lies on.
    void scrollBarIsMadeAtFirstNeed_data() {
        QTest::addColumn<bool>("flick");
        QTest::newRow("page moves") << true;
        QTest::newRow("pointer at its edge") << false;
    }
    void scrollBarIsMadeAtFirstNeed() {
        QFETCH(bool, flick);
        DemoDashboard d(1200);
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickWindow window;
        QVERIFY(d.showIn(window, 500));
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(d.page.get(), u"dataView"_s), 7, 30000);
        QQuickItem* scroller = scrollerOf(d.page.get());
        const auto bar = [scroller]() -> QQuickItem* {
            for (QQuickItem* child : scroller->childItems()) {
                if (child->inherits("QQuickScrollBar")) {
                    return child;
                }
            }
            return nullptr;
        };
        // At rest, the cards in place: no bar yet.
        QTRY_VERIFY_WITH_TIMEOUT(entrancesEnded(d.page.get()), 30000);
        QVERIFY(!bar());
        if (flick) {
            QVERIFY(
                QMetaObject::invokeMethod(scroller, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -1500)));
            QTRY_VERIFY_WITH_TIMEOUT(bar() && bar()->property("active").toBool(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!bar()->property("active").toBool(), 30000);
        } else {
            const QPoint edge = scroller->mapToScene({scroller->width() - 5, 250}).toPoint();
            QTest::mouseMove(&window, edge);
            QTRY_VERIFY_WITH_TIMEOUT(bar(), 30000);
            QVERIFY(bar()->mapRectToScene(bar()->boundingRect()).contains(edge));
        }
        QCOMPARE(scroller->property("height").toReal(), bar()->height());
    }

    void hidesOnlyWhatIsOutOfSight_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("two columns") << 1200;
        QTest::newRow("one column") << 700;
    }

    // Cards and rows out of sight are not drawn; none in sight is left out, wherever the page
    // scrolls.
    void hidesOnlyWhatIsOutOfSight() {
        QFETCH(int, width);
        DemoDashboard d(width);
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickItem* page = d.page.get();
        QQuickWindow window;
        QVERIFY(d.showIn(window, 500));
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(page, u"dataView"_s), 7, 30000);
        QQuickItem* scroller = scrollerOf(page);
        QVERIFY(scroller != nullptr);

        const qreal end = scroller->property("contentHeight").toReal() - scroller->height();
        QVERIFY2(end > scroller->height(), qPrintable(QString::number(end)));
        // Cards wholly out of sight are hidden; so are the rows out of sight of the cards that
        // reach into it.
        for (const QString& name : {u"card"_s, u"spanRow"_s}) {
            for (const qreal contentY : {0.0, end / 3, end / 2, end, 0.0}) {
                QVERIFY2(hiddenAt(page, scroller, contentY, name) >= 0, qPrintable(name));
            }
        }
        QVERIFY(hiddenAt(page, scroller, 0, u"card"_s) > 0);
        QVERIFY(hiddenAt(page, scroller, end, u"card"_s) > 0);
    }

    // A card built anew shrinks to its placeholder and lifts the card below it into the view,
    // with no scroll: the rows lifted into sight are shown.
    void showsRowsLiftedIntoSight() {
        DemoDashboard d(1200);
        QVERIFY2(d.page, qPrintable(d.error));
        QQuickItem* page = d.page.get();
        QQuickWindow window;
        QVERIFY(d.showIn(window, 500));
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(page, u"dataView"_s), 7, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(d.f.requestsTo("/missions/today"), 2,
                                  30000);  // after the check-in
        QQuickItem* scroller = scrollerOf(page);
        auto* content = scroller->property("contentItem").value<QQuickItem*>();
        // The first column's cards: hero, stats, missions, then the points history. The missions
        // card built anew after the check-in shows its list again: the tallest it gets.
        QQuickItem* missions = itemsNamed(page, u"card"_s).at(2);
        QTRY_VERIFY_WITH_TIMEOUT(showsData(missions), 30000);
        const qreal missionsEnd = missions->mapToItem(content, {0, missions->height()}).y();
        // The history's rows lie just below the span in sight.
        const qreal contentY = std::round(missionsEnd - 530);
        QVERIFY(hiddenAt(page, scroller, contentY, u"spanRow"_s) > 0);

        FakeReply never;
        never.fault = FakeReply::Fault::neverAnswer;
        d.f.server.route("GET", "/missions/today", never);
        const qreal height = missions->height();
        d.f.page->checkedIn();
        // Built anew, the card shows its placeholder at once, once the one it replaced is gone.
        QTRY_VERIFY_WITH_TIMEOUT(missions->height() < height - 200, 30000);
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        QTRY_VERIFY_WITH_TIMEOUT(drawn.size() >= 2, 10000);
        QCOMPARE(scroller->property("contentY").toReal(), contentY);
        QVERIFY(hiddenAt(page, scroller, contentY, u"spanRow"_s) >= 0);
    }
};

QTEST_MAIN(DashboardViewTest)
#include "tst_dashboard_view.moc"
