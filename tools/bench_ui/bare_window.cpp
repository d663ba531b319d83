// The benchmark's yardstick: one Qt Quick window of the launcher's size with one text in it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "Window {\n"
                          "    width: 1240; height: 790; visible: true\n"
                          "    color: \"#060912\"\n"
                          "    Text { anchors.centerIn: parent; color: \"white\";"
                          " font.pixelSize: 24; text: \"Korvane\" }\n"
                          "}\n"));
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
