#include <QElapsedTimer>
#include <QLineF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "ui/backdrop/animation_gate.h"
#include "ui/backdrop/backdrop_dot_grid.h"
#include "ui/backdrop/backdrop_model.h"
#include "ui/backdrop/backdrop_particles.h"
#include "ui/backdrop/backdrop_vignette.h"

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

// The backdrop under a hover-aware item that covers it, as the stages cover it in the launcher.
constexpr char kCoveredBackdrop[] = R"(
import QtQuick
import Korvane.App
Item {
    width: 400; height: 200
    AnimatedBackdrop { objectName: "backdrop"; anchors.fill: parent }
    MouseArea { anchors.fill: parent; hoverEnabled: true }
}
)";

// `top` laid over `bottom`, both premultiplied: (r, g, b, a).
std::array<double, 4> over(const std::array<double, 4>& top, const std::array<double, 4>& bottom) {
    std::array<double, 4> result{};
    for (int i = 0; i < 4; ++i) {
        result[i] = top[i] + bottom[i] * (1 - top[3]);
    }
    return result;
}

std::array<double, 4> premultiplied(const QColor& c, double alpha) {
    return {c.redF() * alpha, c.greenF() * alpha, c.blueF() * alpha, alpha};
}

struct Shown {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    BackdropModel* model = nullptr;
    BackdropDotGrid* grid = nullptr;

    Shown() {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(kCoveredBackdrop, QUrl(u"qrc:/backdrop_test.qml"_s));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        root->setParentItem(window.contentItem());
        window.resize(400, 200);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return;
        }
        auto* backdrop = root->findChild<QQuickItem*>(u"backdrop"_s);
        model = backdrop->property("model").value<BackdropModel*>();
        grid = root->findChild<BackdropDotGrid*>(u"dotGrid"_s);
    }
};

}  // namespace

class TstBackdrop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The same particles on every run, each in its range, drawn six at a time from seed 7.
    void particlesAreFixed() {
        const QList<BackdropParticle> a = BackdropModel::makeParticles();
        const QList<BackdropParticle> b = BackdropModel::makeParticles();
        QCOMPARE(a.size(), 46);
        QRandomGenerator seven(7);
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].x, b[i].x);
            QCOMPARE(a[i].depth, b[i].depth);
            QCOMPARE(a[i].x, seven.generateDouble());
            QCOMPARE(a[i].y, seven.generateDouble());
            QCOMPARE(a[i].size, 0.8 + 1.8 * seven.generateDouble());
            QCOMPARE(a[i].speed, 0.012 + 0.03 * seven.generateDouble());
            QCOMPARE(a[i].phase, 2 * M_PI * seven.generateDouble());
            QCOMPARE(a[i].depth, 0.3 + 0.9 * seven.generateDouble());
            QVERIFY(a[i].size >= 0.8 && a[i].size < 2.6);
            QVERIFY(a[i].speed >= 0.012 && a[i].speed < 0.042);
        }
    }

    // A particle rises with time and comes back in at the bottom.
    void particleRisesAndWraps_data() {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expectedY");
        QTest::newRow("at start") << 0.5 << 0.0 << 50.0;
        QTest::newRow("risen") << 0.5 << 10.0 << 30.0;
        QTest::newRow("through the top") << 0.1 << 10.0 << 90.0;
        QTest::newRow("many turns") << 0.1 << 510.0 << 90.0;
    }
    void particleRisesAndWraps() {
        QFETCH(double, y);
        QFETCH(double, t);
        QFETCH(double, expectedY);
        const BackdropParticle p{0.5, y, 1, 0.02, 0, 1};
        const QPointF c = BackdropModel::particleCentre(p, QSizeF(200, 100), t, {});
        QVERIFY2(std::abs(c.y() - expectedY) < 1e-6, qPrintable(QString::number(c.y())));
        QVERIFY(std::abs(c.x() - (0.5 + 0.012 * std::sin(0.4 * t)) * 200) < 1e-9);
    }

    // The particles are drawn where the model puts them, faded as it says, tinted between the
    // two accents and through the vignette, and nothing is drawn away from them: at the start,
    // after wrapping round, leaning, and long after.
    void particlesDrawWhereTheModelSays_data() {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("light");
        QTest::addColumn<bool>("leaning");
        QTest::addColumn<QColor>("vignette");
        const QColor none = Qt::transparent;
        QTest::newRow("dark, at start") << 0.7 << false << false << none;
        QTest::newRow("light, wrapped round") << 61.3 << true << false << none;
        QTest::newRow("leaning") << 3.2 << false << true << none;
        QTest::newRow("under the vignette") << 5.0 << false << false << QColor(0, 0, 0, 115);
        QTest::newRow("minutes on") << 515.5 << true << true << none;
        QTest::newRow("a day on") << 86400.4 << false << false << none;
    }
    void particlesDrawWhereTheModelSays() {
        QFETCH(double, t);
        QFETCH(bool, light);
        QFETCH(bool, leaning);
        QFETCH(QColor, vignette);
        const QSizeF area(600, 300);
        BackdropModel model;
        if (leaning) {
            model.hover({0, 300}, area);
        }
        QVERIFY(model.tick(static_cast<qint64>(std::llround(t * 1e6))));

        QQuickWindow window;
        window.setColor(Qt::black);
        BackdropParticles particles(window.contentItem());
        particles.setSize(area);
        particles.setProperty("accent", QColor(Qt::red));
        particles.setProperty("accent2", QColor(Qt::blue));
        particles.setProperty("light", light);
        particles.setProperty("vignette", vignette);
        particles.setModel(&model);
        window.resize(area.toSize());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grabWindow();

        QList<QPointF> centres;
        for (const BackdropParticle& p : model.particles()) {
            centres.append(BackdropModel::particleCentre(p, area, t, model.parallax()));
        }
        int checked = 0;
        for (int i = 0; i < centres.size(); ++i) {
            const BackdropParticle& p = model.particles()[i];
            const QPointF c = centres[i];
            const bool alone = std::none_of(centres.begin(), centres.end(), [&](QPointF o) {
                return o != c && QLineF(o, c).length() < 8;
            });
            if (!alone || !QRectF(3, 3, area.width() - 6, area.height() - 6).contains(c)) {
                continue;
            }
            const QPoint pixel(static_cast<int>(c.x()), static_cast<int>(c.y()));
            const double cover = std::clamp(
                p.size + 0.5 - QLineF(c, QPointF(pixel) + QPointF(0.5, 0.5)).length(), 0.0, 1.0);
            const double hue = p.phase / (2 * M_PI);
            const QColor seen = BackdropVignette{vignette}.seenThrough(
                QColor::fromRgbF(static_cast<float>(1 - hue), 0, static_cast<float>(hue)), c, area);
            const double alpha = BackdropModel::particleAlpha(p, t, light) * cover;
            const QRgb drawn = shot.pixel(pixel);
            const double slack = 3 + 0.1 * 255 * alpha;
            QVERIFY2(std::abs(qRed(drawn) - 255 * seen.redF() * alpha) <= slack &&
                         std::abs(qBlue(drawn) - 255 * seen.blueF() * alpha) <= slack,
                     qPrintable(u"particle %1 at (%2, %3): %4"_s.arg(i).arg(c.x()).arg(c.y()).arg(
                         QColor(drawn).name())));
            ++checked;
        }
        QVERIFY2(checked > 20, qPrintable(QString::number(checked)));

        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QPointF at(x + 0.5, y + 0.5);
                const bool near = std::any_of(centres.begin(), centres.end(), [&](QPointF c) {
                    return QLineF(c, at).length() < 4;
                });
                if (!near && shot.pixel(x, y) != qRgb(0, 0, 0)) {
                    QFAIL(qPrintable(u"drawn at (%1, %2)"_s.arg(x).arg(y)));
                }
            }
        }
    }

    // Frames closer than 32 whole milliseconds to the last accepted one are dropped.
    void framesAreThrottled_data() {
        QTest::addColumn<QList<qint64>>("elapsedUs");
        QTest::addColumn<QList<bool>>("accepted");
        QTest::newRow("display frames")
            << QList<qint64>{0, 16000, 31999, 32000, 48000, 63999, 64000}
            << QList<bool>{false, false, false, true, false, false, true};
        QTest::newRow("a fraction short")
            << QList<qint64>{32999, 64998, 65000} << QList<bool>{true, false, true};
    }
    void framesAreThrottled() {
        QFETCH(QList<qint64>, elapsedUs);
        QFETCH(QList<bool>, accepted);
        BackdropModel model;
        for (int i = 0; i < elapsedUs.size(); ++i) {
            QCOMPARE(model.tick(elapsedUs[i]), accepted[i]);
        }
    }

    // After a pause the clock jumps to the elapsed time; missed frames are not replayed.
    void resumeJumpsAhead() {
        BackdropModel model;
        model.hover({100, 50}, {100, 100});
        QVERIFY(model.tick(32000));
        QVERIFY(model.tick(5'000'000));
        QCOMPARE(model.time(), 5.0);
        QCOMPARE(model.parallax().x(), 1 - 0.88 * 0.88);
    }

    // The pointer sets the target at once; the smoothed value eases towards it frame by frame.
    void parallaxEasesTowardsPointer() {
        BackdropModel model;
        const QSizeF area(400, 200);
        model.hover({400, 100}, area);
        QCOMPARE(model.targetParallax(), QPointF(1, 0));
        QCOMPARE(model.parallax(), QPointF(0, 0));
        for (int n = 1; n <= 30; ++n) {
            QVERIFY(model.tick(n * 32000));
            QVERIFY(std::abs(model.parallax().x() - (1 - std::pow(0.88, n))) < 1e-12);
        }
        const QPointF leaning = BackdropModel::glowCentre(0, area, 0, {1, 0});
        const QPointF centred = BackdropModel::glowCentre(0, area, 0, {});
        QCOMPARE(leaning.x() - centred.x(), 26.0);
        model.hover({0, 0}, area);
        QCOMPARE(model.targetParallax(), QPointF(-1, -1));
        model.hover({10, 10}, QSizeF(0, 200));
        QCOMPARE(model.targetParallax(), QPointF(-1, -1));
    }

    // Items above the backdrop take the hover events; the backdrop still follows the pointer,
    // and its grid leans the other way.
    void pointerIsFollowedUnderOtherItems() {
        Shown shown;
        QVERIFY(shown.model && shown.grid);
        QTest::mouseMove(&shown.window, QPoint(400, 100));
        QCOMPARE(shown.model->targetParallax(), QPointF(1, 0));
        // The shared ticker has given frames of its own since the window showed (many, on a
        // loaded machine): go on from the model's last frame, or these would come too soon.
        const qint64 last = std::llround(shown.model->time() * 1e6) + 1000;
        for (int n = 1; n <= 60; ++n) {
            QVERIFY(shown.model->tick(last + n * 32000));
        }
        QVERIFY(shown.grid->x() < -9.9 && shown.grid->x() >= -10);
        QCOMPARE(shown.grid->y(), 0.0);
    }

    void gateFollowsLifecycle_data() {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<QWindow::Visibility>("visibility");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<bool>("shown");
        QTest::newRow("active") << Qt::ApplicationActive << QWindow::Windowed << false << true;
        QTest::newRow("inactive") << Qt::ApplicationInactive << QWindow::Maximized << false << true;
        QTest::newRow("hidden app") << Qt::ApplicationHidden << QWindow::Windowed << false << false;
        QTest::newRow("suspended")
            << Qt::ApplicationSuspended << QWindow::FullScreen << false << false;
        QTest::newRow("minimised") << Qt::ApplicationActive << QWindow::Minimized << false << false;
        QTest::newRow("hidden window")
            << Qt::ApplicationInactive << QWindow::Hidden << false << false;
        QTest::newRow("covered") << Qt::ApplicationActive << QWindow::Windowed << true << false;
        QTest::newRow("covered full screen")
            << Qt::ApplicationInactive << QWindow::FullScreen << true << false;
    }
    void gateFollowsLifecycle() {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(QWindow::Visibility, visibility);
        QFETCH(bool, covered);
        QFETCH(bool, shown);
        QCOMPARE(AnimationGate::shownFor(state, visibility, covered), shown);
    }

    // Minimising or hiding the window stops the backdrop's ticker; showing it again restarts it.
    void pausesWhileHidden() {
        Shown shown;
        QVERIFY(shown.model);
        QVERIFY(shown.model->running());
        QTRY_VERIFY_WITH_TIMEOUT(shown.model->time() > 0, 30000);
        shown.window.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.model->running(), 30000);
        shown.window.showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(shown.model->running(), 30000);
        shown.window.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.model->running(), 30000);
        const double stopped = shown.model->time();
        QTest::qWait(120);
        QCOMPARE(shown.model->time(), stopped);
    }

    // A window that the display reports fully covered by another one is treated as minimised:
    // the ticker stops and no frame is drawn until it is uncovered; then the motion continues
    // from the time elapsed meanwhile.
    void pausesWhileCovered() {
        Shown shown;
        QVERIFY(shown.model);
        int frames = 0;
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        connect(&shown.window, &QQuickWindow::frameSwapped, &shown.window, [&] {
            ++frames;
            sinceFrame.restart();
        });
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 3, 30000);

        // Placed by no window manager (override-redirect on X11), mapped above the other.
        QWindow cover;
        cover.setFlags(Qt::BypassWindowManagerHint);
        cover.setGeometry(shown.window.screen()->geometry());
        cover.show();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.model->running(), 30000);
        QElapsedTimer covered;
        covered.start();
        QTRY_VERIFY_WITH_TIMEOUT(sinceFrame.elapsed() > 1000, 30000);
        const double stopped = shown.model->time();

        const qint64 coveredMs = covered.elapsed();
        cover.hide();
        QTRY_VERIFY_WITH_TIMEOUT(shown.model->running(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(shown.model->time() != stopped, 30000);
        QVERIFY(shown.model->time() - stopped >= coveredMs / 1000.0);
    }

    // Light and dark grids: alpha fades from the centre, dots outside the reach are left out.
    void dotGridFades_data() {
        QTest::addColumn<bool>("light");
        QTest::addColumn<double>("peak");
        QTest::newRow("light") << true << 0.09;
        QTest::newRow("dark") << false << 0.10;
    }
    void dotGridFades() {
        QFETCH(bool, light);
        QFETCH(double, peak);
        const QList<BackdropDotGrid::Dot> dots = BackdropDotGrid::dots(QSizeF(340, 340), light);
        double brightest = 0;
        for (const auto& dot : dots) {
            const double d = std::hypot(dot.centre.x() - 170, dot.centre.y() - 170) / (0.62 * 340);
            QVERIFY(d <= 1);
            QVERIFY(std::abs(dot.alpha - (1 - d) * peak) < 1e-12);
            QCOMPARE(std::fmod(dot.centre.x() + 34, 34.0), 0.0);
            brightest = std::max(brightest, dot.alpha);
        }
        QVERIFY(std::abs(brightest - peak) < 1e-12);  // (170, 170) is on the grid
        QVERIFY(BackdropDotGrid::dots(QSizeF(0, 0), light).isEmpty());
    }

    // Each dot is drawn where it stands, faded as its alpha says, and nothing between dots.
    void dotGridDrawsEachDot() {
        QQuickWindow window;
        window.setColor(Qt::black);
        BackdropDotGrid grid(window.contentItem());
        grid.setSize(QSizeF(340, 340));
        grid.setDotColor(Qt::white);
        window.resize(340, 340);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(grid.recordCount(), 1, 30000);
        const QImage shot = window.grabWindow();

        // The dot at the centre has the peak alpha, 0.10; one four cells out about a third.
        const int centre = qGray(shot.pixel(169, 169));
        const int outer = qGray(shot.pixel(169 + 4 * 34, 169));
        QVERIFY2(centre > 10 && centre < 30, qPrintable(QString::number(centre)));
        QVERIFY2(outer > 0 && outer < centre / 2, qPrintable(QString::number(outer)));
        QCOMPARE(qGray(shot.pixel(169 + 17, 169)), 0);
        QCOMPARE(qGray(shot.pixel(169, 169 + 17)), 0);
    }

    // What is drawn under the vignette takes the colour it shows through it: laid over the field
    // with the vignette shaded in, it looks as the vignette laid over both. The vignette is clear
    // out to 0.55 of its reach (1.15 of the short side) and rises linearly to its full colour.
    void vignetteFoldsIntoWhatItCovers_data() {
        QTest::addColumn<QColor>("vignette");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("strength");
        const QColor dark = QColor::fromRgbF(0, 0, 0, 0.45f);
        const QColor light = QColor::fromRgbF(0.95f, 0.9f, 0.8f, 0.28f);
        // 400 x 200: the reach is 230 from (200, 100), clear out to 126.5.
        QTest::newRow("dark, clear middle") << dark << QPointF(300, 100) << 0.0;
        QTest::newRow("dark, rising") << dark << QPointF(200 + 0.775 * 230, 100) << 0.5;
        QTest::newRow("light, rising") << light << QPointF(200, 100 + 0.6625 * 230) << 0.25;
        QTest::newRow("light, beyond the reach") << light << QPointF(450, 100) << 1.0;
    }
    void vignetteFoldsIntoWhatItCovers() {
        QFETCH(QColor, vignette);
        QFETCH(QPointF, point);
        QFETCH(double, strength);
        const QSizeF area(400, 200);
        QVERIFY(std::abs(BackdropVignette::strength(point, area) - strength) < 1e-9);

        const BackdropVignette v{vignette};
        const auto field = premultiplied(QColor(40, 90, 160), 1);
        const QColor drawn = QColor::fromRgbF(0.9f, 0.3f, 0.5f, 0.6f);
        const auto shade = premultiplied(vignette, vignette.alphaF() * strength);
        const auto laidOver = over(shade, over(premultiplied(drawn, drawn.alphaF()), field));
        const QColor seen = v.seenThrough(drawn, point, area);
        QCOMPARE(seen.alphaF(), drawn.alphaF());
        const auto folded = over(premultiplied(seen, seen.alphaF()), over(shade, field));
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(std::abs(folded[i] - laidOver[i]) < 1e-4,
                     qPrintable(u"%1: %2 vs %3"_s.arg(i).arg(folded[i]).arg(laidOver[i])));
        }
    }

    // Frosted glass shows the field alone: the texture it reads spans exactly the backdrop, so
    // a panel's place maps the same, and holds neither the dots nor the particles.
    void glassSourceIsTheFieldAlone() {
        Shown shown;
        QVERIFY(shown.grid);
        auto* backdrop = shown.root->findChild<QQuickItem*>(u"backdrop"_s);
        auto* glass = backdrop->property("glassSource").value<QQuickItem*>();
        QVERIFY(glass);
        auto* field = glass->property("sourceItem").value<QQuickItem*>();
        QVERIFY(field);
        QVERIFY(glass->property("sourceRect").toRectF().isEmpty());
        shown.root->setSize(QSizeF(500, 260));
        QCOMPARE(field->mapRectToItem(backdrop, field->boundingRect()), backdrop->boundingRect());
        QVERIFY(!field->isAncestorOf(shown.grid));
        QVERIFY(!field->isAncestorOf(shown.root->findChild<BackdropParticles*>()));
        QVERIFY(field->childItems().isEmpty());
    }

    // The grid is drawn once per size; frames in between replay it.
    void dotGridRecordsOncePerSize() {
        Shown shown;
        QVERIFY(shown.grid);
        QTRY_COMPARE_WITH_TIMEOUT(shown.grid->recordCount(), 1, 30000);
        const double start = shown.model->time();
        QTRY_VERIFY_WITH_TIMEOUT(shown.model->time() > start + 0.2, 30000);
        QCOMPARE(shown.grid->recordCount(), 1);
        shown.window.resize(500, 260);
        shown.root->setSize(QSizeF(500, 260));
        QTRY_COMPARE_WITH_TIMEOUT(shown.grid->recordCount(), 2, 30000);
        QTest::qWait(200);
        QCOMPARE(shown.grid->recordCount(), 2);
    }
};

QTEST_MAIN(TstBackdrop)
#include "tst_backdrop.moc"
