/*
 * Checks korvane::createRootItem, which makes a QQuickItem from a QML component with initial
 * properties, or returns null and writes the reason into its error argument. One data-driven test
 * covers a good root, an unknown type, a syntax error and a root that is not an item. Another
 * checks that making a control leaves the Basic style selected.
 */
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>

#include "main/root_view.h"

class RootViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A root that failed to compile or is no item is reported, never created from.
    void makesTheItemOrSaysWhy_data() {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("errorNames");
        // Each root declares appState so the initial property given below has a target; on failure
        // the error must contain errorNames: the unknown type, the file name for a syntax error,
        // or the words "not an item".
        QTest::newRow("item") << QByteArray("import QtQuick\nItem { property int appState }\n")
                              << true << QString();
        QTest::newRow("unknown type")
            << QByteArray("import QtQuick\nItem { property int appState; Nowhere {} }\n") << false
            << QStringLiteral("Nowhere");
        QTest::newRow("syntax") << QByteArray("import QtQuick\nItem { property int appState\n")
                                << false << QStringLiteral("Root.qml");
        QTest::newRow("not an item")
            << QByteArray("import QtQml\nQtObject { property int appState }\n") << false
            << QStringLiteral("not an item");
    }

    void makesTheItemOrSaysWhy() {
        QFETCH(QByteArray, qml);
        QFETCH(bool, made);
        QFETCH(QString, errorNames);
        QTemporaryDir folder;
        // The QML is written to Root.qml on disk so compile errors carry that file name, which the
        // syntax row looks for.
        QFile file(folder.filePath(QStringLiteral("Root.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qml);
        file.close();

        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(file.fileName()));
        QString error;
        // The unique_ptr owns the returned item and deletes it at the end of the test; a null
        // result is allowed.
        std::unique_ptr<QQuickItem> item(
            korvane::createRootItem(component, {{QStringLiteral("appState"), 7}}, error));

        QCOMPARE(item != nullptr, made);
        if (made) {
            // The initial value 7 must have reached the item, and success leaves the error empty.
            QCOMPARE(item->property("appState").toInt(), 7);
            QVERIFY(error.isEmpty());
        } else {
            QVERIFY2(error.contains(errorNames), qPrintable(error));
        }
    }

    // The module names the controls' style in its resources, read when a view first uses them:
    // Basic, not the desktop default built on it.
    void controlsTakeTheBasicStyle() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Loaded from data with an empty URL; the style name is read only after a control has been
        // made from the component.
        component.setData("import QtQuick.Controls\nButton { property int appState }\n", QUrl());
        QString error;
        const std::unique_ptr<QQuickItem> item(
            korvane::createRootItem(component, {{QStringLiteral("appState"), 1}}, error));
        QVERIFY2(item != nullptr, qPrintable(error));
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Basic"));
    }
};

QTEST_MAIN(RootViewTest)
#include "tst_root_view.moc"
