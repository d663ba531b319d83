/*
 * Checks the confetti maths and the QML ConfettiCanvas. makeConfettiPieces turns a
 * QRandomGenerator into a fixed-size set of pieces, drawing its values in a set order.
 * confettiPose maps one piece, a burst time t and the canvas size to a position, rotation, alpha
 * and visibility. The canvas tests step a ManualAnimationDriver so the burst's progress depends
 * only on the milliseconds advanced. A last test uses a real view to show that clicks pass through
 * the canvas.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>

#include <manual_animation_driver.h>

#include "ui/confetti/confetti_canvas.h"
#include "ui/confetti/confetti_model.h"

using namespace Qt::StringLiterals;
using korvane::ConfettiCanvas;
using korvane::ConfettiPiece;

namespace {

// Compares every field of all kConfettiPieceCount pieces with exact equality, because one seed
// must reproduce the same doubles bit for bit; it stops at the first difference.
bool samePieces(const korvane::ConfettiPieces& a, const korvane::ConfettiPieces& b) {
    for (int i = 0; i < korvane::kConfettiPieceCount; ++i) {
        if (a[i].angle != b[i].angle || a[i].speed != b[i].speed || a[i].spin != b[i].spin ||
            a[i].size != b[i].size || a[i].delay != b[i].delay ||
            a[i].colorIndex != b[i].colorIndex) {
            return false;
        }
    }
    return true;
}

}  // namespace

class TestConfetti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Replays the same seed and draws six values for each piece: four doubles, then bounded(5),
    // then one more double. Any change to the order or number of draws in makeConfettiPieces
    // breaks the match. For example, a = 0.5 gives an angle of -pi/2, which is straight up.
    void piecesFollowTheDrawsInOrder() {
        QRandomGenerator random(1234);
        const auto pieces = korvane::makeConfettiPieces(random);

        QRandomGenerator replay(1234);
        for (const ConfettiPiece& piece : pieces) {
            const double a = replay.generateDouble();
            const double b = replay.generateDouble();
            const double c = replay.generateDouble();
            const double d = replay.generateDouble();
            const int e = int(replay.bounded(5));
            const double f = replay.generateDouble();
            QCOMPARE(piece.angle, (a - 0.5) * 2.4 - std::numbers::pi / 2);
            QCOMPARE(piece.speed, 260 + 520 * b);
            QCOMPARE(piece.spin, (c - 0.5) * 14);
            QCOMPARE(piece.size, 6 + 7 * d);
            QCOMPARE(piece.colorIndex, e);
            QCOMPARE(piece.delay, 0.12 * f);
        }
    }

    // The ranges follow from the formulas above. (a - 0.5) * 2.4 lies within 1.2 rad of straight
    // up, speed lies in 260..780, spin in ±7, size in 6..13, delay below 0.12 and the colour index
    // in 0..4. Seed 100 is expected to give a different set from seed 99.
    void aSeedGivesOneSet() {
        QRandomGenerator first(99);
        QRandomGenerator second(99);
        QRandomGenerator other(100);
        const auto pieces = korvane::makeConfettiPieces(first);
        QVERIFY(samePieces(pieces, korvane::makeConfettiPieces(second)));
        QVERIFY(!samePieces(pieces, korvane::makeConfettiPieces(other)));
        for (const ConfettiPiece& piece : pieces) {
            QVERIFY(std::abs(piece.angle + std::numbers::pi / 2) <= 1.2);
            QVERIFY(piece.speed >= 260 && piece.speed < 780);
            QVERIFY(std::abs(piece.spin) <= 7);
            QVERIFY(piece.size >= 6 && piece.size < 13);
            QVERIFY(piece.delay >= 0 && piece.delay < 0.12);
            QVERIFY(piece.colorIndex >= 0 && piece.colorIndex < 5);
        }
    }

    // A piece is visible only while its local progress p is strictly between 0 and 1. For a late
    // piece, p = (t - delay) / (1 - delay), so t = 0.56 with delay 0.12 gives 0.44 / 0.88 = 0.5.
    void pose_data() {
        QTest::addColumn<double>("delay");
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<double>("p");

        QTest::newRow("before the burst") << 0.0 << 0.0 << false << 0.0;
        QTest::newRow("after the burst") << 0.0 << 1.0 << false << 1.0;
        QTest::newRow("half way") << 0.0 << 0.5 << true << 0.5;
        QTest::newRow("late piece not started") << 0.12 << 0.12 << false << 0.0;
        QTest::newRow("late piece under way") << 0.12 << 0.56 << true << 0.5;
        QTest::newRow("late piece at the end") << 0.12 << 0.999999 << true << 0.999999;
    }

    // On a 1000 by 800 canvas the burst starts at (500, 0.38 * 800 = 304). The throw eases out
    // cubically as e = 1 - (1 - p)^3, the fall grows as 520 * p^2, rotation is spin * p and alpha
    // is 1 - p. At p = 0.5: e = 0.875, so y = 304 - 350 + 130 = 84.
    void pose() {
        QFETCH(double, delay);
        QFETCH(double, t);
        QFETCH(bool, visible);
        QFETCH(double, p);

        ConfettiPiece piece;
        piece.angle = -std::numbers::pi / 2;  // straight up
        piece.speed = 400;
        piece.spin = 6;
        piece.delay = delay;
        const auto pose = korvane::confettiPose(piece, t, 1000, 800);
        QCOMPARE(pose.visible, visible);
        if (!visible) {
            return;
        }
        const double e = 1 - std::pow(1 - p, 3);
        QVERIFY(std::abs(pose.x - 500) < 1e-9);
        QVERIFY(std::abs(pose.y - (0.38 * 800 - 400 * e + 520 * p * p)) < 0.5);
        QVERIFY(std::abs(pose.rotation - 6 * p) < 1e-4);
        QVERIFY(std::abs(pose.alpha - (1 - p)) < 1e-4);
    }

    // At p = 0.5, e = 0.875, so a horizontal throw of 400 reaches x = 850, y = 304 + 130 = 434,
    // and alpha is 0.5.
    void halfWayMatchesTheWorkedExample() {
        ConfettiPiece piece;
        piece.angle = 0;  // thrown to the right
        piece.speed = 400;
        const auto pose = korvane::confettiPose(piece, 0.5, 1000, 800);
        // About 87.5 % of the throw, 130 px of fall, half faded.
        QVERIFY(std::abs(pose.x - (500 + 400 * 0.875)) < 0.1);
        QVERIFY(std::abs(pose.y - (0.38 * 800 + 130)) < 1e-9);
        QCOMPARE(pose.alpha, 0.5);
    }

    // Just before t = 1, p is close to 1 whatever the delay, so e and p^2 are about 1. Each piece
    // then sits at its full throw, cos and sin of angle times speed, plus 520 px of fall, with its
    // full spin and alpha near 0.
    void everyPieceEndsFadedWhereItsThrowAndFallTakeIt() {
        QRandomGenerator random(7);
        for (const ConfettiPiece& piece : korvane::makeConfettiPieces(random)) {
            const auto pose = korvane::confettiPose(piece, 1 - 1e-9, 1000, 800);
            QVERIFY(pose.visible);
            QVERIFY(pose.alpha < 1e-6);
            QVERIFY(std::abs(pose.x - (500 + std::cos(piece.angle) * piece.speed)) < 1e-3);
            QVERIFY(std::abs(pose.y - (304 + std::sin(piece.angle) * piece.speed + 520)) < 1e-3);
            QVERIFY(std::abs(pose.rotation - piece.spin) < 1e-6);
        }
    }

    // A trigger value that is already set at creation does not play, and neither does a drop to 0.
    // Only a rise above zero starts a burst. A further rise restarts it with new pieces and brings
    // progress back near 0.
    void onlyALaterRiseAboveZeroPlays() {
        // A burst that started would move on with the time stepped here.
        korvane::test::ManualAnimationDriver driver;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData("import Korvane.App\nConfettiCanvas { trigger: 3 }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* canvas = qobject_cast<ConfettiCanvas*>(object.get());

        driver.advanceBy(200);
        QCOMPARE(canvas->progress(), 0.0);

        canvas->setTrigger(0);
        driver.advanceBy(200);
        QCOMPARE(canvas->progress(), 0.0);

        canvas->setTrigger(4);
        const auto first = canvas->pieces();
        driver.advanceBy(200);
        QVERIFY(canvas->progress() > 0.05);

        canvas->setTrigger(5);
        QVERIFY(!samePieces(first, canvas->pieces()));
        QVERIFY(canvas->progress() < 0.05);
    }

    // The canvas is declared after the MouseArea, so it sits on top of it; the click still has to
    // reach the MouseArea while a burst plays. root has only a visual parent, so the test deletes
    // it itself.
    void clicksPassThrough() {
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(view.engine());
        component.setData(R"(
import QtQuick
import Korvane.App
Item {
    width: 200; height: 200
    property int clicks: 0
    MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
    ConfettiCanvas { objectName: "canvas"; anchors.fill: parent }
})",
                          QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(view.contentItem());
        view.resize(200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        root->findChild<ConfettiCanvas*>(u"canvas"_s)->setTrigger(1);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 80));
        QTRY_COMPARE_WITH_TIMEOUT(root->property("clicks").toInt(), 1, 30000);
        delete root;
    }
};

QTEST_MAIN(TestConfetti)
#include "tst_confetti.moc"
