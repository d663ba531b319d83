/*
 * Renders GameCard.qml offscreen in a real QQuickWindow, with the bundled fonts, at each width the
 * library grid gives a tile. It checks the layout of the run button's label and icon and the
 * placement of the game-page link. It also checks that hovering the link creates the application's
 * own tooltip. ShownCard owns the engine, the window and the card item. Tests find items by
 * objectName and compare their scene rectangles from span.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "main/fonts.h"
#include "visual_tree.h"

using namespace Qt::StringLiterals;

namespace {

// Run versus running label. The running label is the longer one, and it also sets the card's
// playing property.
const QString kRun = u"اجرا"_s;
const QString kRunning = u"در حال اجرا"_s;
const QString kGamePageTip = u"صفحه‌ی بازی در سایت"_s;

// Maps an item's own rectangle to scene coordinates, so items with different parents can be
// compared.
QRectF span(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// One game card on screen (offscreen) at a width the library grid gives it, with the bundled
// fonts, so text widths are the launcher's own.
struct ShownCard {
    // Member order matters: destruction runs in reverse, so the card item goes before the window,
    // and the window before the engine.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> card;

    // The height keeps the grid's aspect ratio: a width of 156 gives about 269, and 210 gives
    // about 362.
    ShownCard(qreal width, bool gamePage, const QString& label) {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(
            &engine, QUrl(u"qrc:/qt/qml/Korvane/App/features/library/internal/GameCard.qml"_s));
        // qobject_cast yields null if the root object is not a QQuickItem; a failed creation also
        // leaves card null.
        card.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"width"_s, width},
                                                   {u"height"_s, width / 0.58},
                                                   {u"title"_s, u"Alan Wake 2"_s},
                                                   {u"sizeText"_s, u"۹۰ گیگابایت"_s},
                                                   {u"hasGamePage"_s, gamePage},
                                                   {u"playing"_s, label == kRunning},
                                                   {u"runLabel"_s, label},
                                                   {u"gamePageTip"_s, kGamePageTip}})));
        // The QML errors are printed, and ready() then returns false, so the test fails at its
        // QVERIFY.
        if (!card) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        // 400 by 500 holds the widest card, 210 by about 362, in full.
        window.resize(400, 500);
        // Sets only the visual parent; card keeps ownership through its unique_ptr.
        card->setParentItem(window.contentItem());
        window.show();
    }
    // Waits for exposure, so the layout and geometry are final before anything is measured.
    bool ready() { return card && QTest::qWaitForWindowExposed(&window); }
    // The first item of that objectName under the card, or nullptr when none exists.
    QQuickItem* item(const QString& name) const {
        const QList<QQuickItem*> found = korvane::test::itemsNamed(card.get(), name);
        return found.isEmpty() ? nullptr : found.constFirst();
    }
};

}  // namespace

class GameCardViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Loaded once before all tests, so the measured text widths come from the launcher's fonts.
    void initTestCase() { korvane::loadBundledFonts(QStringLiteral(KORVANE_DATA_DIR)); }

    // The run label shows whole with its play icon inside its button, 12 px clear of each end,
    // at every width the grid gives a tile; the link to the game's page never covers it.
    void runLabelFitsWithItsIcon_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("gamePage");
        QTest::addColumn<QString>("label");

        // Both labels at each width, from the narrowest tile at 156 to 210.
        for (const qreal width : {156.0, 160.0, 165.0, 173.0, 190.0, 210.0}) {
            for (const QString& label : {kRun, kRunning}) {
                // %g prints 156 rather than 156.000000 in the row name.
                QTest::addRow("%g, %s", width, label == kRun ? "run" : "running")
                    << width << true << label;
            }
        }
        // The narrowest width with the longer label, and no game page.
        QTest::newRow("156, running, no game page") << 156.0 << false << kRunning;
    }

    void runLabelFitsWithItsIcon() {
        QFETCH(qreal, width);
        QFETCH(bool, gamePage);
        QFETCH(QString, label);
        ShownCard shown(width, gamePage, label);
        QVERIFY(shown.ready());

        QQuickItem* button = shown.item(u"runButton"_s);
        // Null when the button is missing, so the single QVERIFY below covers both lookups.
        QQuickItem* row = button ? korvane::test::itemsNamed(button, u"label"_s).value(0) : nullptr;
        QVERIFY(row);
        QCOMPARE(button->property("icon").toString(), u"play_arrow_rounded"_s);
        const QList<QQuickItem*> parts = row->childItems();
        // The row holds exactly two children, and the first has a real width when shown.
        QVERIFY(parts.size() == 2 && parts[0]->isVisible() && parts[0]->width() > 0);
        // 24 is the 12 px clearance at each end, checked here on the row's implicit width.
        QVERIFY2(
            row->implicitWidth() <= button->width() - 24,
            qPrintable(u"label and icon %1 wide in a button %2 wide"_s.arg(row->implicitWidth())
                           .arg(button->width())));
        // Also checks the row's drawn position, since a row of the right width could still be
        // shifted out of place.
        const QRectF drawn = span(row);
        QVERIFY(drawn.left() >= span(button).left() + 12);
        QVERIFY(drawn.right() <= span(button).right() - 12);

        QQuickItem* link = shown.item(u"gameLink"_s);
        QVERIFY(link);
        // Hidden without a game page, but its geometry is still checked against the button.
        QCOMPARE(link->isVisible(), gamePage);
        QVERIFY(!span(link).intersects(span(button)));
        QVERIFY(span(shown.card.get()).contains(span(link)));
    }

    // The link's tip is the application's tooltip, made at the first hover under its name.
    void gamePageTipIsTheApplicationsTooltip() {
        ShownCard shown(210, true, kRun);
        QVERIFY(shown.ready());
        QQuickItem* link = shown.item(u"gameLink"_s);
        QVERIFY(link);
        // Looked up afresh each time, because the tooltip does not exist until the first hover.
        const auto tip = [link] { return link->findChild<QObject*>(u"gamePageTip"_s); };
        QTest::mouseMove(&shown.window, span(link).center().toPoint());
        // A long timeout covers the tooltip's show delay and its lazy creation.
        QTRY_VERIFY_WITH_TIMEOUT(tip() && tip()->property("visible").toBool(), 30000);
        QVERIFY(tip()->inherits("QQuickToolTip"));
        // QML types get generated class names that start with their type name, hence startsWith
        // rather than an exact match.
        QVERIFY(QString::fromLatin1(tip()->metaObject()->className()).startsWith("AppToolTip"_L1));
        QCOMPARE(tip()->property("text").toString(), kGamePageTip);
    }
};

// A full GUI application, needed for the QQuickWindow.
QTEST_MAIN(GameCardViewTest)
#include "tst_game_card_view.moc"
