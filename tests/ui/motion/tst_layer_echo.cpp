#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

#include "ui/motion/layer_echo.h"

using namespace Qt::StringLiterals;

namespace {

// A square copied by a live effect source, drawn by an effect that is itself a layer, shown by a
// last effect: one layer, and one drawn from another.
constexpr char kLayers[] = R"(
import QtQuick
import Korvane.App
Item {
    width: 120; height: 60
    Rectangle { id: square; objectName: "square"; width: 40; height: 40; color: "red" }
    ShaderEffectSource {
        id: copy
        width: 40; height: 40
        visible: false
        sourceItem: square
        LayerEcho.muted: true
    }
    ShaderEffect {
        id: stage
        property var source: copy
        width: 40; height: 40
        visible: false
        layer.enabled: true
        LayerEcho.muted: true
    }
    ShaderEffect {
        property var source: stage
        x: 60; width: 40; height: 40
    }
}
)";

// Counts a window's expose events: on the display the tests share, another test's window
// covering and uncovering this one has it drawn again.
class ExposeCounter : public QObject {
public:
    int exposes = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            ++exposes;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Shown {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* square = nullptr;
    ExposeCounter exposes;
    std::atomic<int> frames = 0;
    bool exposed = false;

    Shown() {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(kLayers, QUrl(u"qrc:/layer_echo_test.qml"_s));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        root->setParentItem(window.contentItem());
        square = root->findChild<QQuickItem*>(u"square"_s);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [this] { ++frames; },
            Qt::DirectConnection);
        window.installEventFilter(&exposes);
        window.resize(120, 60);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    // Frames drawn from now until none has come for a while; at least one when `change` is
    // set, however long it takes to come.
    int framesUntilSettled(bool change = true) {
        frames = 0;
        if (change && !QTest::qWaitFor([this] { return frames > 0; }, 30000)) {
            return 0;
        }
        int seen = -1;
        while (seen != frames) {
            seen = frames;
            QTest::qWait(250);
        }
        return seen;
    }
};

}  // namespace

class TstLayerEcho : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Loads the module (and registers its types) before QML asks for it.
        QVERIFY(korvane::LayerEcho::staticMetaObject.className() != nullptr);
    }

    // Each change of the source draws one frame, and that frame already shows it through both
    // layers: the layers ask for no frame of their own, and the one drawn from the other is
    // not left a change behind. A change whose frames met an expose is not counted.
    void aChangeDrawsOneFrameThroughEveryLayer() {
        Shown shown;
        QVERIFY(shown.square);
        QVERIFY(shown.exposed);
        QVERIFY(QTest::qWaitFor([&] { return shown.frames > 0; }, 30000));
        shown.framesUntilSettled(false);
        int counted = 0;
        for (const QColor& color :
             {QColor(Qt::blue), QColor(Qt::green), QColor(Qt::yellow), QColor(Qt::cyan),
              QColor(Qt::magenta), QColor(Qt::white), QColor(Qt::gray), QColor(Qt::darkBlue)}) {
            if (counted == 3) {
                break;
            }
            shown.exposes.exposes = 0;
            shown.square->setProperty("color", color);
            const int frames = shown.framesUntilSettled();
            QCOMPARE(shown.window.grabWindow().pixelColor(80, 20), color);
            if (shown.exposes.exposes == 0) {
                QCOMPARE(frames, 1);
                ++counted;
            }
        }
        QVERIFY2(counted == 3, "other windows exposed this one all the time");
    }
};

QTEST_MAIN(TstLayerEcho)
#include "tst_layer_echo.moc"
