/*
 * Tests the Toast object without QML: its pinned default durations, how each kind maps to an icon
 * and label, where cardPosition places the card, and the timing of holding, leaving and
 * replacement. Timing tests pass short hold and exit times to the constructor. They take snapshots
 * through lookAfter, which schedules a single-shot timer that copies the toast's state into a
 * shared Look at a set moment. Each test then polls until the snapshots are taken before checking
 * them.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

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

        // An empty icon selects the kind's own icon; the "own icon" row shows that a given icon
        // overrides it, even for error.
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
        // The text form of a kind is its qualified enum name.
        QCOMPARE(korvane::toastKindText(kind), text);
    }

    // An update banner's card at the lower left (or right) of the window: the card goes to the
    // bottom centre unless it would cover the banner.
    void cardKeepsClearOfTheBanner_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("card");
        QTest::addColumn<QRectF>("keepClear");
        QTest::addColumn<QPointF>("position");

        // The centred place is x = (window width − card width) / 2 and y = window height − card
        // height − 28; for example, (980 − 300) / 2 = 340 and 680 − 48 − 28 = 604.
        QTest::newRow("nothing to keep clear of")
            << QSizeF(980, 680) << QSizeF(300, 48) << QRectF() << QPointF(340, 604);
        QTest::newRow("wide window, banner beside the centre")
            << QSizeF(1240, 790) << QSizeF(400, 48) << QRectF(20, 570, 340, 200)
            << QPointF(420, 714);
        // Centred, the card would span 340 to 640 and cross the banner's right edge at 360, so it
        // moves 12 px past that edge: 360 + 12 = 372.
        QTest::newRow("narrow window, right of the banner")
            << QSizeF(980, 680) << QSizeF(300, 48) << QRectF(20, 460, 340, 200)
            << QPointF(372, 604);
        // The banner starts at 620, so the card ends 12 px before it: 620 − 12 − 300 = 308.
        QTest::newRow("banner at the right, left of it")
            << QSizeF(980, 680) << QSizeF(300, 48) << QRectF(620, 460, 340, 200)
            << QPointF(308, 604);
        // To the right, 372 + 400 = 772 would pass the width of 700, and the left side is narrower
        // than the card, so it goes 12 px above the banner: 280 − 12 − 48 = 220, centred at x =
        // 150.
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
        // Beyond the exact point, every row must also keep clear of the rectangle and lie wholly
        // inside the window.
        QVERIFY(!QRectF(placed, card).intersects(keepClear));
        QVERIFY(QRectF(QPointF(), window).contains(QRectF(placed, card)));
    }

    void showWithoutKindIsInfo() {
        Toast toast;
        toast.show(u"x"_s);
        QCOMPARE(toast.kind(), ToastKind::info);
        QCOMPARE(toast.icon(), u"info_rounded"_s);
    }

    // The notice holds, then leaves while still shown, then goes.
    void aNoticeHoldsLeavesAndGoes() {
        // With a 1000 ms hold and a 1000 ms exit, the notice is holding at 500 ms, leaving at 1500
        // ms and gone after about 2000 ms.
        Toast toast(1000ms, 1000ms);
        const auto holding = lookAfter(toast, 500ms);
        toast.show(u"x"_s);
        const auto leaving = lookAfter(toast, 1500ms);
        QTRY_VERIFY_WITH_TIMEOUT(holding->taken && leaving->taken, 30000);
        QVERIFY(holding->showing && !holding->leaving);
        QVERIFY(leaving->showing && leaving->leaving);
        QTRY_VERIFY_WITH_TIMEOUT(!toast.showing(), 30000);
        QVERIFY(!toast.leaving());
    }

    void aSecondNoticeReplacesTheFirstAndLivesItsFullTime() {
        Toast toast(1000ms, 1000ms);
        toast.show(u"first"_s);
        const int first = toast.generation();
        const auto halfway = lookAfter(toast, 500ms);
        QTRY_VERIFY_WITH_TIMEOUT(halfway->taken, 30000);
        // This show comes about 500 ms in, so the next sample falls near 1200 ms, past the end of
        // the first notice's 1000 ms hold.
        toast.show(u"second"_s, ToastKind::success);
        // Each show gives the toast a new generation.
        QVERIFY(toast.generation() != first);
        QCOMPARE(toast.message(), u"second"_s);

        // The first notice's hold would have ended by then; the second one stays.
        const auto later = lookAfter(toast, 700ms);
        QTRY_VERIFY_WITH_TIMEOUT(later->taken, 30000);
        QVERIFY(later->showing && !later->leaving);
        QCOMPARE(later->message, u"second"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!toast.showing(), 30000);
    }

    void replacingALeavingNoticeStopsItsExit() {
        Toast toast(1000ms, 200ms);
        std::shared_ptr<Look> later;
        // The second notice comes as the first starts leaving.
        connect(&toast, &Toast::changed, this, [&] {
            if (toast.leaving() && toast.message() == u"first"_s) {
                toast.show(u"second"_s);
                // 600 ms lies well past the first notice's 200 ms exit.
                later = lookAfter(toast, 600ms);
            }
        });
        toast.show(u"first"_s);
        QTRY_VERIFY_WITH_TIMEOUT(later && later->taken, 30000);
        // The first notice's exit would have ended by then.
        QVERIFY(later->showing);
        QCOMPARE(later->message, u"second"_s);
    }

private:
    // What the toast shows once `after` has passed from now. A timer started now fires after
    // the toast's timers that fall due before it, however loaded the machine.
    struct Look {
        bool taken = false;
        bool showing = false;
        bool leaving = false;
        QString message;
    };
    // The shared_ptr keeps the Look alive for both the caller and the timer's lambda after this
    // returns. Because the toast is the timer's context, the lambda is dropped if the toast is
    // destroyed first.
    static std::shared_ptr<Look> lookAfter(const Toast& toast, std::chrono::milliseconds after) {
        auto look = std::make_shared<Look>();
        QTimer::singleShot(after, &toast, [look, &toast] {
            *look = {true, toast.showing(), toast.leaving(), toast.message()};
        });
        return look;
    }
};

QTEST_MAIN(TestToast)
#include "tst_toast.moc"
