/*
 * Checks that the drifting miniature, driven by a DecorativeClock, draws what a CPU reference
 * paints at two clock phases, and that it freezes once its window is hidden. The reference fills a
 * diagonal gradient and lays two Gaussian-blurred discs over it, shifted in opposite directions by
 * MiniLauncher::drift. It then clips the result, with the chrome from paintChrome on top, to an 18
 * px rounded box over white. worstDifference compares a window grab against that reference. Shown
 * owns the engine, window and created root; a failed load or exposure leaves root null, which the
 * test checks before anything else.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/theme/launcher_palette.h"
#include "features/theme_picker/mini_launcher.h"
#include "ui/motion/decorative_clock.h"

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

// The card's miniature, drifting on the shared decorative clock while its window shows.
constexpr char kDrifting[] = R"(
import QtQuick
import Korvane.App
Item {
    property alias miniature: mini
    property alias clock: drift
    MiniLauncher {
        id: mini
        x: 20; y: 20; width: 184; height: 184 / 1.18
        radius: 18
        animate: true
        t: drift.phase
        DecorativeClock { id: drift; item: mini; period: 5000 }
    }
}
)";

// Scales the existing alpha rather than replacing it, e.g. alpha 0.8 with factor 0.5 gives 0.4;
// the colour is taken by value, so the caller's copy is left unchanged.
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

// The miniature as the painter would draw it over white, glows blurred exactly: a disc's
// blurred edge at every pixel.
QImage paintedOnTheCpu(const LauncherPalette& palette, QSizeF size, double t, bool animate) {
    const double W = size.width();
    const double H = size.height();
    // qCeil gives a fractional height a full last row: 184 / 1.18 ≈ 155.93 becomes 156 rows.
    QImage glows(qCeil(W), qCeil(H), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&glows);
    // The gradient runs from the top-right corner (background) to the bottom-left corner
    // (surface).
    QLinearGradient background(QPointF(W, 0), QPointF(0, H));
    background.setColorAt(0, palette.background);
    background.setColorAt(1, palette.surface);
    p.fillRect(glows.rect(), background);
    p.end();
    // The same offset moves the first glow right by s and the second left by s.
    const double s = MiniLauncher::drift(t, animate);
    struct Glow {
        QPointF centre;
        double radius, sigma;
        QColor colour;
    };
    // Light palettes get stronger glows (0.7 and 0.65) than dark ones (0.5 and 0.45).
    const bool light = !palette.isDark;
    const Glow list[2] = {
        {{0.25 * W + s, 0.2 * H}, 0.34 * W, 0.2 * W, withAlpha(palette.glow1, light ? 0.7 : 0.5)},
        {{0.82 * W - s, 0.78 * H},
         0.36 * W,
         0.22 * W,
         withAlpha(palette.glow2, light ? 0.65 : 0.45)}};
    for (const Glow& g : list) {
        // Coverage of a disc of radius g.radius blurred by a Gaussian of g.sigma, at distance d
        // from its centre; at d equal to the radius it is exactly 0.5.
        const auto coverage = [&](double d) {
            return 0.5 * std::erfc((d - g.radius) / (g.sigma * std::numbers::sqrt2));
        };
        for (int y = 0; y < glows.height(); ++y) {
            for (int x = 0; x < glows.width(); ++x) {
                // Distances are measured to pixel centres, hence the +0.5.
                const double d = std::hypot(x + 0.5 - g.centre.x(), y + 0.5 - g.centre.y());
                // Dividing by coverage(0) makes the centre pixel get exactly the colour's alpha,
                // with the falloff scaled to match.
                const double a = g.colour.alphaF() * coverage(d) / coverage(0);
                const QColor below = glows.pixelColor(x, y);
                // A plain "over" blend on straight channels; fromRgbF leaves alpha at 1, so every
                // pixel stays opaque.
                glows.setPixelColor(
                    x, y,
                    QColor::fromRgbF(
                        static_cast<float>(g.colour.redF() * a + below.redF() * (1 - a)),
                        static_cast<float>(g.colour.greenF() * a + below.greenF() * (1 - a)),
                        static_cast<float>(g.colour.blueF() * a + below.blueF() * (1 - a))));
            }
        }
    }
    QImage shown(glows.size(), QImage::Format_ARGB32_Premultiplied);
    // White shows wherever the rounded clip cuts away the corners.
    shown.fill(Qt::white);
    QPainter out(&shown);
    out.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // Radius 18 matches the radius set on the miniature in kDrifting.
    clip.addRoundedRect(QRectF(0, 0, W, H), 18, 18);
    out.setClipPath(clip);
    out.drawImage(0, 0, glows);
    // Chrome is drawn after the glows and under the same clip, so it lies over them.
    out.drawImage(0, 0, MiniLauncher::paintChrome(palette, size, 1));
    return shown;
}

// The largest difference of a colour channel between the miniature in `shot` and `expected`,
// away from the rounded edge, where smoothing may differ.
int worstDifference(const QImage& shot, QQuickItem* mini, const QImage& expected) {
    // With kDrifting this origin is (20, 20), the miniature's place in its parent.
    const QPoint origin = mini->mapToScene(QPointF(0, 0)).toPoint();
    int worst = 0;
    for (int y = 2; y < expected.height() - 2; ++y) {
        for (int x = 2; x < expected.width() - 2; ++x) {
            // Each corner's 20×20 square is skipped, because the 18 px rounding is antialiased
            // differently on screen and on the CPU.
            const bool corner =
                (x < 20 || x >= expected.width() - 20) && (y < 20 || y >= expected.height() - 20);
            if (corner) {
                continue;
            }
            const QColor a = shot.pixelColor(origin + QPoint(x, y));
            const QColor b = expected.pixelColor(x, y);
            // Only colour channels count; alpha is not compared.
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    }
    return worst;
}

// Members are destroyed in reverse order, so root goes before the window and the engine it was
// created with.
struct Shown {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    MiniLauncher* mini = nullptr;
    DecorativeClock* clock = nullptr;

    explicit Shown(const LauncherPalette& palette) {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(kDrifting, QUrl(u"qrc:/mini_launcher_test.qml"_s));
        // root is null if creation fails or the result is not a QQuickItem.
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        mini = root->property("miniature").value<MiniLauncher*>();
        clock = root->property("clock").value<DecorativeClock*>();
        mini->setPalette(palette);
        root->setParentItem(window.contentItem());
        // 240×200 holds the miniature at (20, 20) with a size of about 184×156.
        window.resize(240, 200);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            // Resetting root makes the test's QVERIFY(shown.root) fail instead of grabbing an
            // unexposed window.
            root.reset();
        }
    }
};

}  // namespace

class TstMiniLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The glows drift with the decorative clock and the picture is the painter's at every step:
    // background, glows where the drift puts them, chrome over them, cut to the rounded box.
    // While the window is hidden the clock mutes and the glows stand still.
    void glowsDriftWithTheClockAndStopWhenMuted_data() {
        QTest::addColumn<ThemeId>("theme");
        // One dark and one light theme, so both alpha branches of the reference are covered.
        QTest::newRow("dark") << ThemeId::purple;
        QTest::newRow("light") << ThemeId::greenWhite;
    }
    void glowsDriftWithTheClockAndStopWhenMuted() {
        QFETCH(ThemeId, theme);
        const LauncherPalette& palette = paletteFor(theme);
        Shown shown(palette);
        QVERIFY(shown.root);

        QList<double> seen;
        QImage previous;
        // A quarter period apart: the drift is at its widest, then back at rest.
        for (const double from : {0.2, 0.45}) {
            QVERIFY(QTest::qWaitFor([&] { return shown.mini->t() >= from; }, 30000));
            // t is read again after the wait, because the clock may already have moved past
            // `from`; the reference uses this exact value.
            const double t = shown.mini->t();
            const QImage shot = shown.window.grabWindow();
            const int worst = worstDifference(
                shot, shown.mini, paintedOnTheCpu(palette, shown.mini->size(), t, true));
            // Up to 3 levels per channel are allowed between the scene graph and the CPU blur.
            QVERIFY2(worst <= 3,
                     qPrintable(u"at t %1 differs by up to %2 levels"_s.arg(t).arg(worst)));
            // The first shot is compared with a null image; the second must differ from the first,
            // which shows the picture moved.
            QVERIFY(shot != previous);
            previous = shot;
            seen.append(t);
        }

        shown.window.hide();
        // Hiding the window has to stop the miniature's clock from advancing.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.clock->advancing(), 30000);
        const double still = shown.mini->t();
        // Another motion keeps the ticker going meanwhile.
        DecorativeClock other;
        // A second clock on its own shown window keeps the animation running, so an unchanged t
        // shows that only the hidden clock stopped.
        QQuickWindow otherWindow;
        other.setItem(otherWindow.contentItem());
        otherWindow.resize(40, 40);
        otherWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otherWindow));
        // Reaching a phase above 0.2 on the other clock proves that real time passed before the
        // comparison.
        QVERIFY(QTest::qWaitFor([&] { return other.phase() > 0.2; }, 30000));
        QCOMPARE(shown.mini->t(), still);
    }
};

QTEST_MAIN(TstMiniLauncher)
#include "tst_mini_launcher.moc"
