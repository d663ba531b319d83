#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "main/fonts.h"

using namespace Qt::StringLiterals;

// One game card on screen (offscreen) in the widths the library grid gives it, with the
// bundled fonts, so text widths are the launcher's own.
class GameCardViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { korvane::loadBundledFonts(QStringLiteral(KORVANE_DATA_DIR)); }

    // The run label shows whole inside its button, clear of the rounded ends; the icon stays
    // wherever it fits beside the label.
    void runLabelFitsItsButton_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("gamePage");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("icon");

        const QString run = u"اجرا"_s;
        const QString running = u"در حال اجرا"_s;
        QTest::newRow("narrowest, running") << 156.0 << true << running << false;
        QTest::newRow("default window, running") << 173.0 << true << running << false;
        QTest::newRow("widest, running") << 210.0 << true << running << true;
        QTest::newRow("narrowest, running, no game page") << 156.0 << false << running << true;
        QTest::newRow("narrowest, run") << 156.0 << true << run << true;
    }

    void runLabelFitsItsButton() {
        QFETCH(qreal, width);
        QFETCH(bool, gamePage);
        QFETCH(QString, label);
        QFETCH(bool, icon);

        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(
            &engine, QUrl(u"qrc:/qt/qml/Korvane/App/features/library/internal/GameCard.qml"_s));
        std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"width"_s, width},
                                                   {u"height"_s, width / 0.58},
                                                   {u"title"_s, u"Alan Wake 2"_s},
                                                   {u"hasGamePage"_s, gamePage},
                                                   {u"playing"_s, label != u"اجرا"_s},
                                                   {u"runLabel"_s, label}})));
        QVERIFY2(card, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(400, 500);
        card->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQuickItem* button = nullptr;
        for (QQuickItem* item : card->findChildren<QQuickItem*>()) {
            if (QString::fromLatin1(item->metaObject()->className())
                    .startsWith("PrimaryButton"_L1)) {
                button = item;
            }
        }
        auto* row = button ? button->findChild<QQuickItem*>(u"label"_s) : nullptr;
        QVERIFY(row);
        const QRectF drawn = row->mapRectToItem(button, QRectF(0, 0, row->width(), row->height()));
        QVERIFY2(drawn.left() >= 6 && drawn.right() <= button->width() - 6,
                 qPrintable(u"label %1..%2 in a button %3 wide"_s.arg(drawn.left())
                                .arg(drawn.right())
                                .arg(button->width())));
        QCOMPARE(!button->property("icon").toString().isEmpty(), icon);
    }
};

QTEST_MAIN(GameCardViewTest)
#include "tst_game_card_view.moc"
