#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "core/theme/launcher_palette.h"
#include "core/theme/palette_scope.h"

using namespace Qt::StringLiterals;
using korvane::paletteFor;
using korvane::ThemeId;

namespace {

double distance(QColor a, QColor b) {
    return std::abs(a.redF() - b.redF()) + std::abs(a.greenF() - b.greenF()) +
           std::abs(a.blueF() - b.blueF());
}

// Effects draw only on a real display: these run where scripts/test gives one.
class Shot {
public:
    explicit Shot(const QByteArray& item) {
        engine_.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine_);
        component.setData(
            "import QtQuick\nimport Korvane.App\nWindow { width: 640; height: 240;"
            " color: \"black\"; visible: true\n" +
                item + "\n}",
            QUrl(u"qrc:/tst_brand_visuals/Shot.qml"_s));
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window_) {
            qWarning() << component.errorString();
        }
    }
    QQuickWindow* window() const { return window_.get(); }
    QImage grab() {
        static_cast<void>(QTest::qWaitForWindowExposed(window_.get(), 30000));
        return window_->grabWindow();
    }

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

}  // namespace

class TstBrandVisuals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != u"xcb"_s) {
            QSKIP("needs an X display");
        }
        QVERIFY(korvane::PaletteScope::staticMetaObject.className() != nullptr);
    }

    // At the start of the sweep both ends of the text are accent and its centre accent2.
    void gradientTextStartsWithAccentAtTheEnds() {
        Shot shot(
            "AnimatedGradientText { objectName: 'headline'; x: 20; y: 40; size: 96; "
            "weight: 900; text: 'ممممممممم' }");
        QVERIFY(shot.window());
        QVERIFY(QTest::qWaitForWindowExposed(shot.window()));
        auto* text = shot.window()->findChild<QQuickItem*>(u"headline"_s);
        QVERIFY(text);
        // Shown again, the sweep starts over: a loaded machine may take long to show the window.
        text->setVisible(false);
        text->setVisible(true);
        const QImage image = shot.grab();
        QVERIFY(text->property("sweep").toDouble() < 0.02);
        const auto& palette = paletteFor(ThemeId::official);
        // In each band of columns, the pixel farthest from the black behind is a glyph pixel.
        const auto glyphColour = [&](double from, double to) {
            QColor best = Qt::black;
            const QRectF box = text->mapRectToScene(text->boundingRect());
            for (int x = int(box.left() + from * box.width());
                 x < int(box.left() + to * box.width()); ++x) {
                for (int y = int(box.top()); y < int(box.bottom()); ++y) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (distance(pixel, Qt::black) > distance(best, Qt::black)) {
                        best = pixel;
                    }
                }
            }
            return best;
        };
        const QColor left = glyphColour(0.0, 0.08);
        const QColor centre = glyphColour(0.46, 0.54);
        const QColor right = glyphColour(0.92, 1.0);
        QVERIFY2(distance(left, palette.accent) < distance(left, palette.accent2),
                 qPrintable(left.name()));
        QVERIFY2(distance(right, palette.accent) < distance(right, palette.accent2),
                 qPrintable(right.name()));
        QVERIFY2(distance(centre, palette.accent2) < distance(centre, palette.accent),
                 qPrintable(centre.name()));
    }

    // The logo is tinted in onAccent over the face; elsewhere the face shows.
    void logoIsTintedOverTheFace() {
        Shot shot("LogoMark { x: 0; y: 0; size: 200; animated: false }");
        QVERIFY(shot.window());
        QVERIFY(QTest::qWaitForWindowExposed(shot.window()));
        const QImage image = shot.grab();
        const auto& palette = paletteFor(ThemeId::official);
        // The picture spans 50..150; its upright stroke is at 150/512 of its width.
        const QColor stroke = image.pixelColor(50 + 150 * 100 / 512, 100);
        QVERIFY2(distance(stroke, palette.onAccent) < 0.1, qPrintable(stroke.name()));
        const QColor face = image.pixelColor(50 + 250 * 100 / 512, 50 + 120 * 100 / 512);
        QVERIFY2(distance(face, palette.onAccent) > 0.5, qPrintable(face.name()));
    }
};

QTEST_MAIN(TstBrandVisuals)
#include "tst_brand_visuals.moc"
