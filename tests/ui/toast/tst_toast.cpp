#include <QSignalSpy>
#include <QTest>

#include "ui/toast/toast.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using korvane::Toast;
using korvane::ToastKind;

class TestToast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultsArePinned() {
        QCOMPARE(Toast::kHoldTime, 3200ms);
        QCOMPARE(Toast::kExitTime, 420ms);
    }

    void kindAndIcon_data() {
        QTest::addColumn<ToastKind>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("shownIcon");
        QTest::addColumn<QString>("text");

        QTest::newRow("info") << ToastKind::info << QString() << u"info_rounded"_s
                              << u"ToastKind.info"_s;
        QTest::newRow("error") << ToastKind::error << QString() << u"error_rounded"_s
                               << u"ToastKind.error"_s;
        QTest::newRow("success") << ToastKind::success << QString() << u"check_circle_rounded"_s
                                 << u"ToastKind.success"_s;
        QTest::newRow("own icon") << ToastKind::error << u"sports_esports_rounded"_s
                                  << u"sports_esports_rounded"_s << u"ToastKind.error"_s;
    }

    void kindAndIcon() {
        QFETCH(ToastKind, kind);
        QFETCH(QString, icon);
        QFETCH(QString, shownIcon);
        QFETCH(QString, text);

        Toast toast;
        toast.show(u"ذخیره شد"_s, kind, icon);
        QVERIFY(toast.showing());
        QCOMPARE(toast.kind(), kind);
        QCOMPARE(toast.icon(), shownIcon);
        QCOMPARE(toast.message(), u"ذخیره شد"_s);
        QCOMPARE(korvane::toastKindText(kind), text);
    }

    // An update banner's card at the lower left (or right) of the window: the card goes to the
    // bottom centre unless it would cover the banner.
    void cardKeepsClearOfTheBanner_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("card");
        QTest::addColumn<QRectF>("keepClear");
        QTest::addColumn<QPointF>("position");

        QTest::newRow("nothing to keep clear of")
            << QSizeF(980, 680) << QSizeF(300, 48) << QRectF() << QPointF(340, 604);
        QTest::newRow("wide window, banner beside the centre")
            << QSizeF(1240, 790) << QSizeF(400, 48) << QRectF(20, 570, 340, 200)
            << QPointF(420, 714);
        QTest::newRow("narrow window, right of the banner")
            << QSizeF(980, 680) << QSizeF(300, 48) << QRectF(20, 460, 340, 200)
            << QPointF(372, 604);
        QTest::newRow("banner at the right, left of it")
            << QSizeF(980, 680) << QSizeF(300, 48) << QRectF(620, 460, 340, 200)
            << QPointF(308, 604);
        QTest::newRow("no room beside it, above it")
            << QSizeF(700, 500) << QSizeF(400, 48) << QRectF(20, 280, 340, 200)
            << QPointF(150, 220);
    }

    void cardKeepsClearOfTheBanner() {
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, card);
        QFETCH(QRectF, keepClear);
        QFETCH(QPointF, position);

        const QPointF placed = Toast::cardPosition(window, card, keepClear);
        QCOMPARE(placed, position);
        QVERIFY(!QRectF(placed, card).intersects(keepClear));
        QVERIFY(QRectF(QPointF(), window).contains(QRectF(placed, card)));
    }

    void showWithoutKindIsInfo() {
        Toast toast;
        toast.show(u"x"_s);
        QCOMPARE(toast.kind(), ToastKind::info);
        QCOMPARE(toast.icon(), u"info_rounded"_s);
    }

    void aNoticeHoldsLeavesAndGoes() {
        Toast toast(200ms, 100ms);
        QElapsedTimer clock;
        toast.show(u"x"_s);
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(toast.leaving(), 1000);
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(toast.showing());
        QTRY_VERIFY_WITH_TIMEOUT(!toast.showing(), 1000);
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(!toast.leaving());
    }

    void aSecondNoticeReplacesTheFirstAndLivesItsFullTime() {
        Toast toast(200ms, 100ms);
        toast.show(u"first"_s);
        const int first = toast.generation();
        QTest::qWait(150);
        QElapsedTimer clock;
        toast.show(u"second"_s, ToastKind::success);
        clock.start();
        QVERIFY(toast.generation() != first);
        QCOMPARE(toast.message(), u"second"_s);

        // The first notice's hold would have ended here; the second one stays.
        QTest::qWait(100);
        QVERIFY(toast.showing());
        QVERIFY(!toast.leaving());

        QTRY_VERIFY_WITH_TIMEOUT(!toast.showing(), 1000);
        QVERIFY(clock.elapsed() >= 300);
    }

    void replacingALeavingNoticeStopsItsExit() {
        Toast toast(50ms, 150ms);
        toast.show(u"first"_s);
        QTRY_VERIFY_WITH_TIMEOUT(toast.leaving(), 1000);
        toast.show(u"second"_s);
        QVERIFY(!toast.leaving());
        QTest::qWait(170);
        QVERIFY(toast.showing());
        QCOMPARE(toast.message(), u"second"_s);
    }
};

QTEST_MAIN(TestToast)
#include "tst_toast.moc"
