/*
 * Drives the Reveal, Shake and Pulse effects and CrossFadeSwitcher through QML written inline, and
 * checks DecorativeTicker's throttling and DecorativeClock's swing curve. create() wraps each
 * effect around a 100 x 40 child, and the helpers read that child's parent item, which carries the
 * opacity and shift the effect applies. Most timing tests use ManualAnimationDriver, so
 * advanceBy() moves animations in exact steps. The delay tests use real time instead, and the
 * pulse test emits the ticker's frame signal itself with chosen timestamps. initTestCase runs
 * first so the module's types are registered and the engine can resolve Korvane.App from
 * resources.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "manual_animation_driver.h"
#include "ui/motion/decorative_clock.h"
#include "ui/motion/decorative_ticker.h"
#include "ui/text/kit_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// An effect around a 100 x 40 child named "child".
std::unique_ptr<QQuickItem> create(QQmlEngine& engine, const QString& effect,
                                   const QString& settings = {}) {
    // The text is assembled as imports, the effect type, its settings, then the child Rectangle;
    // the qrc URL gives the inline source a base URL.
    QQmlComponent component(&engine);
    component.setData((u"import QtQuick\nimport Korvane.App\n"_s + effect + u" { "_s + settings +
                       u"\n Rectangle { objectName: \"child\"; width: 100; height: 40 } }"_s)
                          .toUtf8(),
                      QUrl(u"qrc:/tst_motion/Effect.qml"_s));
    // The caller owns the created item. If creation fails the pointer is null and the errors are
    // logged, so every test checks it with QVERIFY before use.
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        qWarning() << component.errorString();
    }
    return item;
}

// Finds the Rectangle named "child" among the effect's descendants, or null if there is none.
QQuickItem* child(QQuickItem& effect) {
    return effect.findChild<QQuickItem*>(u"child"_s);
}

// What the child looks like on screen: its holder carries the opacity and the shift.
double shownOpacity(QQuickItem& effect) {
    return child(effect)->parentItem()->opacity();
}
// Reads the holder's position in the effect's coordinates, so a shift applied anywhere between
// holder and effect is counted.
double shownX(QQuickItem& effect) {
    return child(effect)->parentItem()->mapToItem(&effect, QPointF(0, 0)).x();
}
double shownY(QQuickItem& effect) {
    return child(effect)->parentItem()->mapToItem(&effect, QPointF(0, 0)).y();
}

// One hour in microseconds, the unit tick() takes. The throttle rows start at different whole
// hours, so each row's times lie far from the previous row's.
constexpr qint64 kHour = 3'600'000'000;

}  // namespace

class TstMotion : public QObject {
    Q_OBJECT

    QQmlEngine engine_;

private Q_SLOTS:
    void initTestCase() {
        // Loads the module (and registers its types) before QML asks for it.
        QVERIFY(korvane::Kit::staticMetaObject.className() != nullptr);
        // Lets `import Korvane.App` resolve from the module built into the resources.
        engine_.addImportPath(u"qrc:/qt/qml"_s);
    }

    void effectsTakeTheSizeOfTheirChild_data() {
        QTest::addColumn<QString>("effect");
        QTest::newRow("reveal") << u"Reveal"_s;
        QTest::newRow("shake") << u"Shake"_s;
        QTest::newRow("pulse") << u"Pulse"_s;
    }
    // The effects have no size of their own: their implicit size is the child's 100 x 40.
    void effectsTakeTheSizeOfTheirChild() {
        QFETCH(QString, effect);
        const auto item = create(engine_, effect);
        QVERIFY(item);
        QCOMPARE(item->implicitWidth(), 100.0);
        QCOMPARE(item->implicitHeight(), 40.0);
    }

    void revealRisesIntoPlace() {
        // The manual clock: each advanceBy(ms) moves animations by exactly that many milliseconds.
        korvane::test::ManualAnimationDriver clock;
        const auto reveal =
            create(engine_, u"Reveal"_s, u"offset: Qt.point(0, 24); duration: 650"_s);
        QVERIFY(reveal);
        // Starts the entrance: the holder begins nearly transparent and 24 px below its place,
        // which is the offset given.
        clock.advanceBy(0);
        QVERIFY(shownOpacity(*reveal) < 0.002);
        QCOMPARE(shownY(*reveal), 24.0);
        // At 200 of the 650 ms the rise is past half in both opacity and distance, since shownY is
        // under 12 of the 24 px.
        clock.advanceBy(200);
        QVERIFY(shownOpacity(*reveal) > 0.5);
        QVERIFY(shownY(*reveal) > 0.0 && shownY(*reveal) < 12.0);
        // Later changes do not touch a running entrance.
        reveal->setProperty("offset", QPointF(0, 500));
        // At 700 ms, past the 650 ms duration, the holder rests at 0 even though offset became 500
        // mid-run.
        clock.advanceBy(500);
        QVERIFY(shownOpacity(*reveal) > 0.99);
        QCOMPARE(shownY(*reveal), 0.0);
    }

    void revealStaysInTheScene() {
        korvane::test::ManualAnimationDriver clock;
        const auto reveal = create(engine_, u"Reveal"_s, u"duration: 650"_s);
        QVERIFY(reveal);
        clock.advanceBy(0);
        QQuickItem* holder = child(*reveal)->parentItem();
        qreal faintest = holder->opacity();
        qreal fullest = faintest;
        connect(holder, &QQuickItem::opacityChanged, this, [&] {
            faintest = std::min(faintest, holder->opacity());
            fullest = std::max(fullest, holder->opacity());
        });
        // About 1000 ms in 16 ms frames, longer than the 650 ms duration, so the whole fade-in is
        // observed.
        for (int elapsed = 0; elapsed < 1000; elapsed += 16) {
            clock.advanceBy(16);
        }
        // Qt's scene graph leaves out what is drawn at less than a thousandth, and takes what is
        // drawn at more than 0.999 for opaque: crossing either rebuilds every batch.
        QVERIFY2(faintest >= 0.001 && faintest < 0.002, qPrintable(QString::number(faintest)));
        QVERIFY2(fullest > 0.99 && fullest <= 0.999, qPrintable(QString::number(fullest)));
    }

    void revealWaitsForItsDelay() {
        // Real time here: the delay is measured with an elapsed timer rather than the manual
        // driver.
        QElapsedTimer clock;
        qint64 rose = -1;
        clock.start();
        const auto reveal = create(engine_, u"Reveal"_s, u"delay: 300; duration: 50"_s);
        QVERIFY(reveal);
        QVERIFY(shownOpacity(*reveal) < 0.002);
        QQuickItem* shown = child(*reveal)->parentItem();
        connect(shown, &QQuickItem::opacityChanged, this, [&, shown] {
            // Records only the first moment the holder rises to 0.002 or above, its resting
            // faintness being below that.
            if (rose < 0 && shown->opacity() >= 0.002) {
                rose = clock.elapsed();
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(shownOpacity(*reveal) > 0.99, 30000);
        // The first rise must come no earlier than the 300 ms delay.
        QVERIFY2(rose >= 300, qPrintable(QString::number(rose)));
    }

    void revealGoneBeforeItsDelayLeavesNothing() {
        // Any warning fails the test. The 250 ms wait outlasts the 100 ms delay, so a pending
        // start that still fired after the reset would show up here.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        auto reveal = create(engine_, u"Reveal"_s, u"delay: 100"_s);
        QVERIFY(reveal);
        reveal.reset();
        QTest::qWait(250);
    }

    void shakeOnlyOnChange() {
        korvane::test::ManualAnimationDriver clock;
        const auto shake = create(engine_, u"Shake"_s, u"trigger: 3"_s);
        QVERIFY(shake);
        // Setting trigger to its current value 3 is no change, so the child stays at 0.
        clock.advanceBy(100);
        QCOMPARE(shownX(*shake), 0.0);
        shake->setProperty("trigger", 3);
        clock.advanceBy(100);
        QCOMPARE(shownX(*shake), 0.0);

        // A twelfth of the shake is the first peak: sin(pi / 2) x (1 - 1 / 12) x 10 px.
        const double peak = 10.0 * 11.0 / 12.0;
        // A new value starts a shake. Since 35 ms is a twelfth of it, the whole shake lasts 12 x
        // 35 = 420 ms.
        shake->setProperty("trigger", 4);
        clock.advanceBy(35);
        QVERIFY(std::abs(shownX(*shake) - peak) < 0.1);
        clock.advanceBy(65);
        // 100 ms into the first shake, a new value restarts it from the beginning, so 35 ms later
        // it is at the first peak again.
        shake->setProperty("trigger", 5);
        clock.advanceBy(35);
        QVERIFY(std::abs(shownX(*shake) - peak) < 0.1);
        // 500 ms outlasts the 420 ms shake, which ends back at 0.
        clock.advanceBy(500);
        QCOMPARE(shownX(*shake), 0.0);
    }

    // A view named by its URL is read when its key is first shown, not before, and gets the
    // same properties as one made from a Component.
    void switcherReadsUrlViewsWhenShown() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Only the path is taken now; the file itself is written after the switcher is made.
        const QString later = dir.filePath(u"Later.qml"_s);
        QQmlComponent component(&engine_);
        // components maps "first" to an inline Component and "later" to the file's URL.
        // propertiesFor gives each view a label equal to its key, which the view uses as its
        // objectName.
        component.setData((u"import QtQuick\nimport Korvane.App\nCrossFadeSwitcher {\n"
                           "width: 100; height: 40; duration: 0; key: \"first\"\n"
                           "components: ({ first: first, later: \""_s +
                           QUrl::fromLocalFile(later).toString() +
                           u"\" })\npropertiesFor: key => ({ label: key })\n"
                           "Component { id: first; Item { required property string label; "
                           "objectName: label } } }"_s)
                              .toUtf8(),
                          QUrl(u"qrc:/tst_motion/Switcher.qml"_s));
        std::unique_ptr<QQuickItem> switcher(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(switcher, qPrintable(component.errorString()));
        const auto shown = [&] {
            // current is the view being shown; shown() returns an empty string while there is
            // none.
            auto* item = switcher->property("current").value<QQuickItem*>();
            return item != nullptr ? item->objectName() : QString();
        };
        QCOMPARE(shown(), u"first"_s);

        // The file is written only now: a switcher that read it up front would have failed.
        QFile file(later);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { required property string label; objectName: label }\n");
        file.close();
        switcher->setProperty("key", u"later"_s);
        QCOMPARE(shown(), u"later"_s);
        // Going away and back to "later" must show it again.
        switcher->setProperty("key", u"first"_s);
        switcher->setProperty("key", u"later"_s);
        QCOMPARE(shown(), u"later"_s);
    }

    void switcherFadesWithinItsBounds_data() {
        QTest::addColumn<bool>("staysInScene");
        QTest::addColumn<double>("faintestAllowed");
        QTest::addColumn<double>("fullestAllowed");
        // Without staysInScene, the fade may run the full range from 0 to 1.
        QTest::newRow("plain") << false << 0.0 << 1.0;
        // Qt's scene graph leaves out what is drawn at less than a thousandth, and takes what is
        // drawn at more than 0.999 for opaque: crossing either rebuilds every batch.
        QTest::newRow("stays in scene") << true << 0.0015 << 0.999;
    }
    void switcherFadesWithinItsBounds() {
        QFETCH(bool, staysInScene);
        QFETCH(double, faintestAllowed);
        QFETCH(double, fullestAllowed);
        korvane::test::ManualAnimationDriver clock;
        QQmlComponent component(&engine_);
        // Both keys use the same card, so switching from a to b fades one card out and another in.
        component.setData(
            u"import QtQuick\nimport Korvane.App\nCrossFadeSwitcher {\n"
            "width: 100; duration: 100; key: \"a\"; staysInScene: %1\n"
            "components: ({ a: card, b: card })\n"
            "Component { id: card; Item { implicitHeight: 40 } } }"_s
                .arg(staysInScene ? u"true"_s : u"false"_s)
                .toUtf8(),
            QUrl(u"qrc:/tst_motion/Turning.qml"_s));
        std::unique_ptr<QQuickItem> switcher(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(switcher, qPrintable(component.errorString()));
        qreal faintest = 1;
        qreal fullest = 0;
        // Twelve 16 ms steps, 192 ms, cover the 100 ms duration. Each step records the faintest
        // and fullest opacity among the switcher's direct children.
        const auto follow = [&] {
            for (int step = 0; step < 12; ++step) {
                clock.advanceBy(16);
                for (QQuickItem* slot : switcher->childItems()) {
                    faintest = std::min(faintest, slot->opacity());
                    fullest = std::max(fullest, slot->opacity());
                }
            }
        };
        follow();
        switcher->setProperty("key", u"b"_s);
        follow();
        // Adding 1 to both sides lets qFuzzyCompare accept a faintest of exactly 0, which it
        // cannot compare with 0 directly.
        QVERIFY2(qFuzzyCompare(1 + faintest, 1 + faintestAllowed),
                 qPrintable(QString::number(faintest)));
        QVERIFY2(qFuzzyCompare(fullest, fullestAllowed), qPrintable(QString::number(fullest)));
    }

    // The pulse follows the shared decorative ticker: one breath of 2.8 s, eased each way, its
    // top just under full (crossing 0.999 rebuilds every batch).
    void pulseBreathesBetweenItsBounds() {
        // The pulse sits in a shown window; hiding that window below is what stops the ticker.
        QQuickWindow window;
        window.show();
        const auto pulse = create(engine_, u"Pulse"_s, u"minOpacity: 0.4"_s);
        QVERIFY(pulse);
        pulse->setParentItem(window.contentItem());
        auto& ticker = korvane::DecorativeTicker::instance();
        QVERIFY(ticker.running());
        const qint64 start = ticker.elapsedUs();
        double lowest = 1.0;
        double highest = 0.0;
        // Frames every 32 ms over 3 s cover more than one 2.8 s breath, so both ends of the breath
        // are reached.
        for (qint64 ms = 32; ms <= 3000; ms += 32) {
            Q_EMIT ticker.frame(start + ms * 1000);
            lowest = std::min(lowest, shownOpacity(*pulse));
            highest = std::max(highest, shownOpacity(*pulse));
        }
        QVERIFY(lowest >= 0.4 - 1e-9 && lowest < 0.41);
        QVERIFY(highest <= 0.999 && highest > 0.99);
        // One breath is 2.8 s: back at the lowest then; a new run starts a new breath.
        pulse->setVisible(false);
        // Hiding and showing the pulse again starts a new run, so its times are counted from
        // again.
        pulse->setVisible(true);
        const qint64 again = ticker.elapsedUs();
        // Half a breath, 1.4 s, is the top at 0.999; a whole breath brings it back to the floor of
        // 0.4.
        Q_EMIT ticker.frame(again + 1'400'000);
        QVERIFY(std::abs(shownOpacity(*pulse) - 0.999) < 1e-4);
        Q_EMIT ticker.frame(again + 2'800'000);
        QVERIFY(std::abs(shownOpacity(*pulse) - 0.4) < 1e-4);
        // Minimised or hidden, nothing advances and the ticker stops.
        window.hide();
        // Once the window is hidden the ticker is stopped, and a frame emitted by hand afterwards
        // must leave the opacity where it was.
        QVERIFY(!ticker.running());
        const double held = shownOpacity(*pulse);
        Q_EMIT ticker.frame(again + 3'500'000);
        QCOMPARE(shownOpacity(*pulse), held);
    }

    // Of a timer firing every 16 ms, one tick in two is taken: 32 ms apart, also after a tick
    // taken late; none closer than 24 ms (the times lie far beyond the ticker's own clock).
    void tickerThrottles_data() {
        // Each row is fed in order to the one shared ticker, so its state carries over between
        // rows.
        QTest::addColumn<QList<qint64>>("elapsedUs");
        QTest::addColumn<QList<bool>>("accepted");
        // At 16 ms apart, every second tick is refused.
        QTest::newRow("timer ticks")
            << QList<qint64>{kHour, kHour + 16'000, kHour + 32'000, kHour + 48'000, kHour + 64'000}
            << QList<bool>{true, false, true, false, true};
        // +32 000 is only 25 ms after the late tick at +7 000, yet it is taken because it is at
        // least 24 ms later, so accepted ticks stay on the 32 ms grid.
        QTest::newRow("after a late tick")
            << QList<qint64>{2 * kHour + 7'000, 2 * kHour + 16'000, 2 * kHour + 32'000,
                             2 * kHour + 48'000, 2 * kHour + 64'000}
            << QList<bool>{true, false, true, false, true};
        // 23.999 ms after the last accepted tick is refused and 24 ms is accepted: this is the
        // throttle's threshold.
        QTest::newRow("a fraction short")
            << QList<qint64>{3 * kHour, 3 * kHour + 23'999, 3 * kHour + 24'000}
            << QList<bool>{true, false, true};
    }
    void tickerThrottles() {
        QFETCH(QList<qint64>, elapsedUs);
        QFETCH(QList<bool>, accepted);
        auto& ticker = korvane::DecorativeTicker::instance();
        for (int i = 0; i < elapsedUs.size(); ++i) {
            QCOMPARE(ticker.tick(elapsedUs[i]), accepted[i]);
        }
    }

    // swingAt maps a phase in 0..1 to 0 at the start, 1 at the middle and 0.5 at each quarter,
    // which is a curve eased the same way up and down.
    void swingIsEasedBothWays_data() {
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("swing");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("quarter") << 0.25 << 0.5;
        QTest::newRow("top") << 0.5 << 1.0;
        QTest::newRow("three quarters") << 0.75 << 0.5;
    }
    void swingIsEasedBothWays() {
        QFETCH(double, phase);
        QFETCH(double, swing);
        QVERIFY(std::abs(korvane::DecorativeClock::swingAt(phase) - swing) < 1e-3);
    }
};

QTEST_MAIN(TstMotion)
#include "tst_motion.moc"
