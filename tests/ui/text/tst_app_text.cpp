#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

#include "ui/text/kit_helpers.h"

using namespace Qt::StringLiterals;

class TstAppText : public QObject {
    Q_OBJECT

    QQmlEngine engine_;

    std::unique_ptr<QQuickItem> appText(const QString& text) {
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\nimport Korvane.App\nAppText {}",
                          QUrl(u"qrc:/tst_app_text/Probe.qml"_s));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (item == nullptr) {
            qWarning() << component.errorString();
            return item;
        }
        item->setProperty("text", text);
        return item;
    }

private Q_SLOTS:
    void initTestCase() {
        // Links the module in, so that its types are registered.
        QVERIFY(korvane::Kit::staticMetaObject.className() != nullptr);
        engine_.addImportPath(u"qrc:/qt/qml"_s);
    }

    // A name from the platform that looks like markup shows as those characters: no bold run,
    // no image to fetch.
    void markupShowsAsWritten() {
        const auto name = appText(u"sara"_s);
        const auto markup = appText(u"<img src=\"http://127.0.0.1:1/x.png\"><b>sara</b>"_s);
        QVERIFY(name && markup);
        QCOMPARE(markup->property("textFormat").toInt(), 0);
        QVERIFY(markup->implicitWidth() > 4 * name->implicitWidth());
    }
};

QTEST_MAIN(TstAppText)
#include "tst_app_text.moc"
