/*
 * Checks the QML toast layer on screen: the colour of each card, click pass-through, its place in
 * the overlay, text wrapping and the replacement of cards. One QQuickView built in initTestCase
 * serves every test. Its root item holds a click-counting MouseArea under a ToastLayer, and the
 * layer follows the Toast singleton that the tests call from C++. Because the view persists
 * between tests, each show replaces whatever card the previous test left. Cards are found by
 * walking the visual tree for the message item.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "core/theme/palette_scope.h"
#include "ui/toast/toast.h"

using namespace Qt::StringLiterals;

// The toast layer in a window, over a button that counts clicks.
class TestToastLayer : public QObject {
    Q_OBJECT

    QQuickView view_;
    QQuickItem* root_ = nullptr;
    korvane::Toast* toast_ = nullptr;

    // The cards on screen, found through the visual tree (the layer lives in the overlay).
    static void collectCards(QQuickItem* item, QList<QQuickItem*>& cards) {
        if (item->objectName() == u"toastMessage"_s) {
            // The message item's grandparent is taken as the card.
            cards.append(item->parentItem()->parentItem());
        }
        for (QQuickItem* child : item->childItems()) {
            collectCards(child, cards);
        }
    }

    QList<QQuickItem*> cards() const {
        QList<QQuickItem*> found;
        collectCards(view_.contentItem(), found);
        return found;
    }

    QQuickItem* card() const {
        const auto found = cards();
        // Null while there are no cards or several, so polling on card() waits until exactly one
        // is present.
        return found.size() == 1 ? found.constFirst() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        // The resource path under which QML modules are compiled in, so the Korvane.App import
        // resolves.
        view_.engine()->addImportPath(u"qrc:/qt/qml"_s);
        view_.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view_.engine());
        component.setData(R"(
import QtQuick
import Korvane.App
Item {
    property int clicks: 0
    MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
    ToastLayer {}
})",
                          QUrl());
        root_ = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root_, qPrintable(component.errorString()));
        // Hands the root that was already created to the view instead of loading from a URL.
        view_.setContent(QUrl(), nullptr, root_);
        view_.resize(900, 600);
        view_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view_));
        // The same singleton that the ToastLayer binds to.
        toast_ = view_.engine()->singletonInstance<korvane::Toast*>(
            qmlTypeId("Korvane.App", 1, 0, "Toast"));
        QVERIFY(toast_);
    }

    void theCardTakesTheKindsColour_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("colour");
        QTest::newRow("success") << u"success"_s << u"success"_s;
        QTest::newRow("error") << u"error"_s << u"danger"_s;
        QTest::newRow("info") << u"info"_s << u"accent"_s;
        QTest::newRow("none") << QString() << u"accent"_s;
    }

    void theCardTakesTheKindsColour() {
        QFETCH(QString, kind);
        QFETCH(QString, colour);
        // As QML calls it: the kind by its name.
        QMetaObject::invokeMethod(toast_, "show", Q_ARG(QString, u"ذخیره شد"_s),
                                  Q_ARG(QString, kind), Q_ARG(QString, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(card(), 30000);
        const korvane::LauncherPalette& palette = korvane::paletteFor(korvane::ThemeId::official);
        const QColor shown = card()->property("kindColor").value<QColor>();
        const QMetaObject& meta = korvane::LauncherPalette::staticMetaObject;
        // Reads the palette property named by the row from the official palette through the
        // gadget's meta-object; for example, the error row reads danger.
        const QColor wanted = meta.property(meta.indexOfProperty(colour.toLatin1()))
                                  .readOnGadget(&palette)
                                  .value<QColor>();
        QCOMPARE(shown, wanted);
    }

    void aClickOnTheToastReachesWhatLiesBeneath() {
        toast_->show(u"بازی اجرا شد"_s, korvane::ToastKind::success);
        QTRY_VERIFY_WITH_TIMEOUT(card(), 30000);
        const QPointF centre =
            card()->mapToScene(QPointF(card()->width() / 2, card()->height() / 2));
        const int before = root_->property("clicks").toInt();
        // Clicks the card's centre; the count rising by one shows the click reaches the MouseArea
        // under the card.
        QTest::mouseClick(&view_, Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(root_->property("clicks").toInt(), before + 1, 30000);
    }

    // Cards live in the window's overlay, so open popups never cover them.
    void theCardLiesInTheOverlay() {
        toast_->show(u"ذخیره شد"_s);
        QTRY_VERIFY_WITH_TIMEOUT(card(), 30000);
        QQuickItem* holder = card()->parentItem();
        while (holder &&
               !QByteArray(holder->metaObject()->className()).startsWith("QQuickOverlay")) {
            holder = holder->parentItem();
        }
        QVERIFY(holder);
    }

    void aLongMessageWrapsInsideTheCard() {
        // Thirty repeats of the phrase; the width stays at 520 and the height grows past 60, so
        // the text runs onto several lines.
        toast_->show(QString(u"پیام بلند "_s).repeated(30));
        QTRY_VERIFY_WITH_TIMEOUT(card(), 30000);
        QCOMPARE(card()->width(), 520.0);
        QVERIFY(card()->height() > 60);
    }

    void aNewNoticeReplacesTheCard() {
        toast_->show(u"اول"_s);
        QTRY_VERIFY_WITH_TIMEOUT(card(), 30000);
        // The QPointer clears itself once the first card is destroyed.
        QPointer<QQuickItem> first = card();
        toast_->show(u"دوم"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!first, 30000);
        QCOMPARE(cards().size(), 1);
    }
};

QTEST_MAIN(TestToastLayer)
#include "tst_toast_layer.moc"
