// The benchmark's yardstick: one Qt Quick window of the launcher's size with one text in it,
// drawn again on the launcher's decorative cadence (a 16 ms timer taking a tick once 24 ms have
// passed), so that a shown window costs the same number of frames in both.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "Window {\n"
                          "    width: 1240; height: 790; visible: true\n"
                          "    color: \"#060912\"\n"
                          "    Text { objectName: \"tick\"; anchors.centerIn: parent;"
                          " color: \"white\"; font.pixelSize: 24; text: \"Korvane\" }\n"
                          "}\n"));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    // One colour step the eye cannot see gives every tick a changed scene to draw.
    auto* text = engine.rootObjects().first()->findChild<QQuickItem*>(QStringLiteral("tick"));
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    bool odd = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, text, [&] {
        if (clock.elapsed() - last < 24) {
            return;
        }
        last = clock.elapsed();
        odd = !odd;
        text->setProperty("color", odd ? QColor(0xfe, 0xfe, 0xfe) : QColor(Qt::white));
    });
    ticker.start(16);
    return QGuiApplication::exec();
}
