#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include "qml_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// A button-like owner with its tip, in a view of the given opacity.
QByteArray ownerInView(double opacity) {
    return "Item { objectName: \"view\"; anchors.fill: parent; opacity: " +
           QByteArray::number(opacity) +
           "\n"
           "  Rectangle { objectName: \"owner\"; width: 80; height: 40; anchors.centerIn: parent\n"
           "    HoverHandler { id: hover }\n"
           "    HoverTip { tipName: \"tip\"; shown: hover.hovered; text: \"خروج از حساب\" }\n"
           "  }\n"
           "}";
}

}  // namespace

class TstHoverTip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u"\\.qml:\\d+"_s)); }

    // The tip lives in the window's overlay, above everything: while the pointer still rests on
    // its owner, it hides the moment the owner is no longer there for it.
    void tipHidesWhenItsOwnerIsNoLongerThere_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("owner's view disabled on its way out") << u"disabled"_s;
        QTest::newRow("owner's view fading out") << u"faded"_s;
        QTest::newRow("owner's view hidden") << u"hidden"_s;
        QTest::newRow("owner destroyed") << u"destroyed"_s;
    }
    void tipHidesWhenItsOwnerIsNoLongerThere() {
        QFETCH(QString, change);
        QmlFixture fixture(ownerInView(1));
        QVERIFY(fixture.ready());
        QQuickItem* view = fixture.item("view");
        QQuickItem* owner = fixture.item("owner");
        const auto findTip = [owner] { return owner->findChild<QObject*>(u"tip"_s); };
        // From outside, so that the pointer enters the owner of each new window.
        QTest::mouseMove(&fixture.window(), QPoint(2, 2));
        QTest::mouseMove(&fixture.window(), fixture.at(owner));
        QTRY_VERIFY_WITH_TIMEOUT(findTip() && findTip()->property("visible").toBool(), 30000);
        const QPointer<QObject> tip = findTip();

        if (change == u"disabled"_s) {
            view->setEnabled(false);
        } else if (change == u"faded"_s) {
            view->setOpacity(0.9);
        } else if (change == u"hidden"_s) {
            view->setVisible(false);
        } else {
            delete owner;
        }
        // Hidden at once, before the window draws another frame.
        QVERIFY(!tip || !tip->property("visible").toBool());
    }

    // A tip shown while its owner's view is still fading in stays: only a fall is a fade.
    void tipStaysThroughItsOwnersEntrance() {
        QmlFixture fixture(ownerInView(0.4));
        QVERIFY(fixture.ready());
        QQuickItem* view = fixture.item("view");
        QQuickItem* owner = fixture.item("owner");
        const auto tipShown = [owner] {
            QObject* tip = owner->findChild<QObject*>(u"tip"_s);
            return tip != nullptr && tip->property("visible").toBool();
        };
        // From outside, so that the pointer enters the owner of each new window.
        QTest::mouseMove(&fixture.window(), QPoint(2, 2));
        QTest::mouseMove(&fixture.window(), fixture.at(owner));
        QTRY_VERIFY_WITH_TIMEOUT(tipShown(), 30000);
        for (const qreal opacity : {0.7, 1.0}) {
            view->setOpacity(opacity);
            QVERIFY(tipShown());
        }
    }
};

QTEST_MAIN(TstHoverTip)
#include "tst_hover_tip.moc"
